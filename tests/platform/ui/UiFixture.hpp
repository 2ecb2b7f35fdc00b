#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Scene.hpp"
#include "platform/engine/SceneManager.hpp"
#include "platform/engine/Time.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/input/Input.hpp"
#include "platform/input/InputSystem.hpp"
#include "platform/process/ProcessState.hpp"
#include "platform/render/Graphics.hpp"
#include "platform/render/SortingLayers.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/CanvasScaler.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"

namespace platform::uitest {

/// A headless 540 x 960 screen with an overlay canvas designed for 1080 x 1920 (scale factor 0.5, canvas
/// centre at screen pixel (270, 480)), an event system, and frames of 1/60 s that sample injected touches.
class UiFixture : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        ResetProcessState();
        Graphics::InitHeadless(540, 960);
        InputSystem::Install();
        scene = std::make_unique<Scene>("ui-test");
        GameObject* canvasObject = scene->CreateGameObject("Canvas");
        canvas = canvasObject->AddComponent<Canvas>();
        scaler = canvasObject->AddComponent<CanvasScaler>();
        scaler->referenceResolution = {1080.0f, 1920.0f};
        events = scene->CreateGameObject("EventSystem")->AddComponent<EventSystem>();
        canvas->UpdateLayout();
    }

    void TearDown() override {
        scene.reset();
        ResetProcessState();
    }

    /// An image centred at a point of its parent (canvas units from the parent's centre).
    Image* AddImage(const std::string& name, Vector2 centre, Vector2 size, Transform* parent = nullptr,
                    Color color = Color::white()) {
        GameObject* object = scene->CreateGameObject(name, parent != nullptr ? parent : canvas->transform());
        auto* rect = object->AddComponent<RectTransform>();
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(centre);
        auto* image = object->AddComponent<Image>();
        image->color = color;
        return image;
    }

    /// Screen pixels of a canvas point (canvas units from the canvas centre).
    static Vector2 Screen(Vector2 canvasPoint) {
        return {270.0f + canvasPoint.x * 0.5f, 480.0f + canvasPoint.y * 0.5f};
    }

    void Frame() { scene->Tick(kFrame); }
    void Press(Vector2 canvasPoint) {
        Input::InjectTouchDown(7, Screen(canvasPoint));
        Frame();
    }
    void Move(Vector2 canvasPoint) {
        Input::InjectTouchMove(7, Screen(canvasPoint));
        Frame();
    }
    void Release(Vector2 canvasPoint) {
        Input::InjectTouchUp(7, Screen(canvasPoint));
        Frame();
    }
    void Tap(Vector2 canvasPoint) {
        Press(canvasPoint);
        Release(canvasPoint);
    }

    /// Names of what lies under a canvas point, front-most first.
    std::vector<std::string> HitNames(Vector2 canvasPoint) {
        PointerEventData pointer(events);
        pointer.position = Screen(canvasPoint);
        std::vector<RaycastResult> hits;
        events->RaycastAll(pointer, hits);
        std::vector<std::string> names;
        for (const RaycastResult& hit : hits) {
            names.push_back(hit.gameObject->name());
        }
        return names;
    }

    std::unique_ptr<Scene> scene;
    Canvas* canvas = nullptr;
    CanvasScaler* scaler = nullptr;
    EventSystem* events = nullptr;
};

}  // namespace platform::uitest
