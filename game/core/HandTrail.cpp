#include "game/core/HandTrail.hpp"

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Time.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/input/Input.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/TrailRenderer.hpp"

void HandTrail::Start() {
    rendererHand = GetComponent<platform::TrailRenderer>();
    if (platform::TrailRenderer* trail = rendererHand.Get()) {
        trail->SetSortingLayerName("Default");
        trail->sortingOrder = kSortingOrder;
        trail->emitting = false;
    }
}

void HandTrail::Update() {
    platform::TrailRenderer* trail = rendererHand.Get();
    platform::Camera* camera = viewCamera.Get();
    if (!trail || !camera) {
        return;
    }
    // A frozen screen (pause, dialogs) takes no trail: its points would never fade.
    if (platform::Input::touchCount() == 0 || platform::Time::timeScale() == 0.0f) {
        following_ = false;
        trail->emitting = false;
        return;
    }
    const platform::Touch touch = platform::Input::GetTouch(0);
    const bool lifted =
        touch.phase == platform::TouchPhase::Ended || touch.phase == platform::TouchPhase::Canceled;
    if (lifted) {
        following_ = false;
        trail->emitting = false;
        return;
    }
    platform::Transform* own = transform();
    platform::Vector3 point = camera->ScreenToWorldPoint({touch.position.x, touch.position.y, 0.0f});
    point.z = own->position().z;
    own->SetPosition(point);
    if (!following_) {
        // A new finger: the trail starts where it is, not from where the last one was lifted.
        trail->Clear();
        following_ = true;
    }
    trail->emitting = true;
}
