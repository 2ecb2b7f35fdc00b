#pragma once

#include <map>
#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/engine/Vector2.hpp"
#include "platform/ui/PointerEventData.hpp"
#include "platform/ui/RaycastResult.hpp"

namespace platform {

/// Turns this frame's touches (and the mouse, when it is not already a touch) into UI pointer events: each
/// frame, right after input is sampled and before Update, every pointer is raycast against the shown
/// canvases and the press, release, click, enter, exit and drag events go to the handler interfaces of
/// the objects hit. One per scene; the enabled one is EventSystem::current().
///
/// A click is a press and a release over the same click handler, while the pointer never moved
/// pixelDragThreshold pixels or more from where it went down. Moving that far also begins a drag of the
/// nearest drag handler above the pressed object (a scroll list under its buttons), which then takes the
/// press away from the button.
class EventSystem : public Component {
  public:
    /// The enabled event system, or null.
    static EventSystem* current();

    /// Pixels a pointer must move from its press before it drags (and stops being a click).
    int pixelDragThreshold = 10;

    /// The first pointer (the mouse when it is not a touch, else touch 0) is over a UI element.
    bool IsPointerOverGameObject() const;
    /// That finger (Touch::fingerId; -1 is the mouse) is over a UI element this frame.
    bool IsPointerOverGameObject(int pointerId) const;
    /// Every UI element under the pointer's position that takes raycasts, front-most first.
    void RaycastAll(const PointerEventData& pointer, std::vector<RaycastResult>& results) const;
    /// This frame's state of a pointer, or null when it is not down (or hovering, for the mouse).
    const PointerEventData* GetPointerData(int pointerId) const;

    /// One frame of pointer processing; the scene's frame calls it after sampling input.
    void Process();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    struct PointerState {
        explicit PointerState(EventSystem* system) : data(system) {}
        PointerEventData data;
        /// Entered objects, the hit one first.
        std::vector<Ref<GameObject>> hovered;
    };

    enum class Phase { Pressed, Held, Released, Canceled, Hover };

    void ProcessPointer(PointerState& state, Phase phase);
    void ProcessPress(PointerState& state);
    void ProcessRelease(PointerState& state, bool canceled);
    void ProcessDrag(PointerState& state);
    void HandleEnterExit(PointerState& state, GameObject* target);
    void ExitAll(PointerState& state);

    std::map<int, PointerState> pointers_;
    mutable std::vector<RaycastResult> hits_;
    Vector2 lastMouse_;
    bool mouseSeen_ = false;
};

}  // namespace platform
