#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/hazards/Log.hpp"
#include "game/hazards/bigBird.hpp"
#include "game/hazards/fart.hpp"
#include "game/hazards/meatPlant.hpp"
#include "game/hazards/ovni.hpp"
#include "game/hazards/windEnemy.hpp"
#include "game/scenes/ForestSkySceneParts.hpp"
#include "game/services/SocialHelper.hpp"
#include "platform/physics/Collision2D.hpp"
#include "tests/game/hazards/HazardFixture.hpp"

// The forest's and sky's hazards (and the space UFO) from their real templates, beside the scheduler and
// a character as hazards see it.
class ForestSkyFixture : public HazardFixture {
  protected:
    void SetUp() override {
        HazardFixture::SetUp();
        // As the game scene has it: the birds reach the scheduler through the run controller.
        env->enemyGen = gen;
        SocialHelper::ClearRequests();
    }

    // The run controller's game-over steps follow a death after its time-out and need saved data; these
    // tests are about the hazards only.
    void HoldTheGameOver() { env->CancelInvoke("screenFade"); }

    template <class T>
    T& Make(const platform::Template& original, platform::Vector3 at = {}, bool onFirstChild = false) {
        platform::GameObject* made = platform::Object::Instantiate(original, at, {});
        T* found = onFirstChild ? made->transform()->GetChild(0)->GetComponent<T>() : made->GetComponent<T>();
        if (found == nullptr) {
            throw std::logic_error("the template has no such hazard");
        }
        return *found;
    }
    Log& MakeLog(platform::Vector3 at = {0.0f, 2.0f, 0.0f}) {
        gen->AddForestSounds();
        return Make<Log>(ForestSkySceneParts::LogTemplate(0), at);
    }
    meatPlant& MakePlant() {
        return Make<meatPlant>(ForestSkySceneParts::PlantTemplate(), {10, 10, 0}, true);
    }
    bigBird& MakeBird() { return Make<bigBird>(ForestSkySceneParts::BirdTemplate(), {10, 10, 0}, true); }
    fart& MakeGas(platform::Vector3 at) { return Make<fart>(ForestSkySceneParts::GasTemplate(), at); }
    windEnemy& MakeWind() {
        return *platform::Object::Instantiate(ForestSkySceneParts::WindTemplate(), {},
                                              platform::Quaternion::Euler(0.0f, 0.0f, 90.0f))
                    ->GetComponent<windEnemy>();
    }
    ovni& MakeUfo() {
        ovni& ufo = Make<ovni>(ForestSkySceneParts::OvniTemplate(), {10, 10, 0}, true);
        ufo.enemyGen = gen;
        return ufo;
    }

    // Live hazards of a kind in the scene (destroyed ones gone at the end of their frame).
    template <class T>
    std::vector<T*> FindAll() const {
        std::vector<T*> found;
        for (platform::GameObject* root : scene->GetRootGameObjects()) {
            if (root->IsDestroyPending()) {
                continue;
            }
            for (T* each : root->GetComponentsInChildren<T>(true)) {
                found.push_back(each);
            }
        }
        return found;
    }
    template <class T>
    T* Find() const {
        const std::vector<T*> found = FindAll<T>();
        return found.empty() ? nullptr : found.front();
    }

    static platform::Collision2D ContactWith(platform::GameObject& other) {
        platform::Collision2D collision;
        collision.gameObject = &other;
        collision.transform = other.transform();
        collision.collider = other.GetComponent<platform::Collider2D>();
        collision.contacts.push_back(
            {{other.transform()->position().x, other.transform()->position().y + 0.4f}, {0.0f, 1.0f}, 0.0f});
        return collision;
    }
    static platform::Collider2D* ColliderOf(const RacoonAnim& character) {
        return RootOf(character).GetComponent<platform::Collider2D>();
    }
    static int Steps(std::string_view label) {
        int count = 0;
        for (const SocialHelper::Request& request : SocialHelper::Requests()) {
            count += request.label == label ? std::max(request.steps, 1) : 0;
        }
        return count;
    }
    static int Unlocks(const std::string& id) {
        int count = 0;
        for (const SocialHelper::Request& request : SocialHelper::Requests()) {
            count += request.kind == SocialHelper::Request::Kind::Unlock && request.id == id ? 1 : 0;
        }
        return count;
    }
};
