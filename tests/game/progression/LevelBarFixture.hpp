/*
 * Builds a small scene in which tests can set a player's level and stars and read back which slots
 * of the level bar light up. SetUp wires the player record, the level tables and the bar together;
 * Show then changes the data and redraws, and the slot helpers read the result from the scene
 * tree. The scene owns all the objects, so the raw pointers are valid only between SetUp and
 * TearDown.
 */
#pragma once

#include "game/progression/MissionCompleteManager.hpp"
#include "game/progression/PopulateMissionStars.hpp"
#include "game/savedata/PlayerManager.hpp"
#include "game/scenes/MissionCompleteSceneParts.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/Transform.hpp"
#include "tests/game/savedata/TempPrefs.hpp"

#include <memory>
#include <vector>

// A scene with the player record, the level tables and one level bar built as the game builds it.
class LevelBarFixture : public TempPrefs {
  protected:
    void SetUp() override {
        TempPrefs::SetUp();
        scene = std::make_unique<platform::Scene>("Game");
        player = scene->CreateGameObject("Player")->AddComponent<PlayerManager>();
        // The player is set up before the screen and the bar are built.
        player->Setup();
        screen = scene->CreateGameObject("MissionComplete")->AddComponent<MissionCompleteManager>();
        MissionCompleteSceneParts::SetLevelTables(*screen);
        platform::GameObject* canvas = scene->CreateGameObject("Canvas");
        bar = MissionCompleteSceneParts::AddLevelBar(*scene, canvas->transform(), screen, {0.5f, 0.5f},
                                                     {0.0f, 0.0f});
    }
    void TearDown() override {
        // The scene goes first, while the temporary preferences are still in place.
        scene.reset();
        TempPrefs::TearDown();
    }

    // The player at a level whose bar has n slots, with s stars, and the bar redrawn.
    void Show(int level, int n, int s) {
        // The slot count is changed in the screen's table for this level only, and before the
        // redraw that uses it.
        screen->levelNumStars[static_cast<std::size_t>(level)] = n;
        player->SetLevel(level);
        player->SetCurrentLevelStars(s);
        bar->UpdateMissionLevel();
    }

    platform::Transform* Slot(int i) const { return bar->starContainer->transform()->GetChild(i); }
    // A slot's first child is its lit star, so its active flag is the answer.
    bool Lit(int i) const { return Slot(i)->GetChild(0)->gameObject()->activeSelf(); }
    int Index(const platform::Transform* slot) const {
        for (int i = 0; i < MissionCompleteSceneParts::kSlots; ++i) {
            if (Slot(i) == slot) {
                return i;
            }
        }
        // The transform is none of the bar's slots.
        return -1;
    }
    std::vector<int> LitSlots() const {
        std::vector<int> lit;
        for (int i = 0; i < MissionCompleteSceneParts::kSlots; ++i) {
            if (Lit(i)) {
                lit.push_back(i);
            }
        }
        return lit;
    }
    float BarAlpha() const;

    std::unique_ptr<platform::Scene> scene;
    PlayerManager* player = nullptr;
    MissionCompleteManager* screen = nullptr;
    PopulateMissionStars* bar = nullptr;
};
