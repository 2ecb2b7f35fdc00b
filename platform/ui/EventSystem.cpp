/*
 * Turns touches and the mouse into enter, exit, down, up, click and drag calls on UI objects.
 * Process refreshes the layouts and updates one PointerState per pointer; ProcessPointer then
 * raycasts and dispatches by phase. The state lives in pointers_ between frames: what ProcessPress
 * records is read by ProcessDrag and ProcessRelease until the pointer lifts. Handlers may destroy
 * objects, so targets are held as Ref and looked at again after the calls.
 */
#include "platform/ui/EventSystem.hpp"

#include <algorithm>

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/Time.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/input/Input.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/SortingLayers.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/EventSystemHook.hpp"
#include "platform/ui/ExecuteEvents.hpp"
#include "platform/ui/IBeginDragHandler.hpp"
#include "platform/ui/IDragHandler.hpp"
#include "platform/ui/IEndDragHandler.hpp"
#include "platform/ui/IInitializePotentialDragHandler.hpp"
#include "platform/ui/IPointerClickHandler.hpp"
#include "platform/ui/IPointerDownHandler.hpp"
#include "platform/ui/IPointerEnterHandler.hpp"
#include "platform/ui/IPointerExitHandler.hpp"
#include "platform/ui/IPointerUpHandler.hpp"

namespace platform {

namespace {

// Key of the mouse in pointers_, where touches are keyed by finger id.
constexpr int kMousePointer = -1;

// Kept in the order the systems were enabled; the first one is current(), and the next takes over
// when it is disabled.
std::vector<EventSystem*>& EnabledSystems() {
    static std::vector<EventSystem*> systems;
    return systems;
}

// Front-most first: overlays over camera canvases, then the later camera, the later sorting layer, the
// higher sorting order, and within a canvas the later drawn.
bool InFront(const RaycastResult& a, const RaycastResult& b) {
    const Canvas* canvasA = a.canvas.Get();
    const Canvas* canvasB = b.canvas.Get();
    const Camera* cameraA = canvasA != nullptr ? canvasA->eventCamera() : nullptr;
    const Camera* cameraB = canvasB != nullptr ? canvasB->eventCamera() : nullptr;
    if ((cameraA == nullptr) != (cameraB == nullptr)) {
        return cameraA == nullptr;
    }
    // Past the check above, either both cameras are null or neither is. Cameras that differ here
    // are therefore both non-null and can be dereferenced.
    if (cameraA != cameraB && cameraA->depth != cameraB->depth) {
        return cameraA->depth > cameraB->depth;
    }
    if (canvasA != canvasB && canvasA != nullptr && canvasB != nullptr) {
        const int layerA = SortingLayers::GetLayerValueFromID(canvasA->sortingLayerID);
        const int layerB = SortingLayers::GetLayerValueFromID(canvasB->sortingLayerID);
        if (layerA != layerB) {
            return layerA > layerB;
        }
        if (a.sortingOrder != b.sortingOrder) {
            return a.sortingOrder > b.sortingOrder;
        }
    }
    return a.depth > b.depth;
}

// Finds the nearest object, starting from a itself, that is b or contains b; null when they share
// no ancestor. b must not be null.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
    for (GameObject* candidate = a; candidate != nullptr; candidate = candidate->ParentObject()) {
        if (b == candidate || b->transform()->IsChildOf(candidate->transform())) {
            return candidate;
        }
    }
    return nullptr;
}

}  // namespace

EventSystem* EventSystem::current() {
    auto& systems = EnabledSystems();
    return systems.empty() ? nullptr : systems.front();
}

void EventSystem::Awake() {
    gameObject()->scene()->GetOrAddSystem<EventSystemHook>();
}

void EventSystem::OnEnable() {
    EnabledSystems().push_back(this);
}

// Drops the state of every pointer without sending exit, up or end-drag calls. Resetting
// mouseSeen_ makes the first mouse delta after enabling zero instead of a jump from the old
// position.
void EventSystem::OnDisable() {
    std::erase(EnabledSystems(), this);
    pointers_.clear();
    mouseSeen_ = false;
}

const PointerEventData* EventSystem::GetPointerData(int pointerId) const {
    const auto found = pointers_.find(pointerId);
    return found != pointers_.end() ? &found->second.data : nullptr;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    const PointerEventData* data = GetPointerData(pointerId);
    return data != nullptr && data->pointerCurrentRaycast.isValid();
}

bool EventSystem::IsPointerOverGameObject() const {
    if (pointers_.contains(kMousePointer)) {
        return IsPointerOverGameObject(kMousePointer);
    }
    return Input::touchCount() > 0 && IsPointerOverGameObject(Input::GetTouch(0).fingerId);
}

void EventSystem::RaycastAll(const PointerEventData& pointer, std::vector<RaycastResult>& results) const {
    // Canvas::Raycast appends, so results from an earlier call have to go first.
    results.clear();
    for (Canvas* canvas : Canvas::ShownRootCanvases()) {
        canvas->Raycast(pointer.position, results);
    }
    // The stable sort leaves hits that compare equal in canvas creation order.
    std::stable_sort(results.begin(), results.end(), InFront);
}

void EventSystem::Process() {
    // The raycasts below test the current rects, so layout has to come first.
    for (Canvas* canvas : Canvas::ShownRootCanvases()) {
        canvas->UpdateLayout();
    }
    std::vector<int> seen;

    for (int i = 0; i < Input::touchCount(); ++i) {
        const Touch touch = Input::GetTouch(i);
        PointerState& state = pointers_.try_emplace(touch.fingerId, this).first->second;
        if (touch.phase == TouchPhase::Began) {
            // A new touch starts blank, so nothing stored under a reused finger id carries over
            // into it.
            state = PointerState(this);
        }
        state.data.pointerId = touch.fingerId;
        state.data.position = touch.position;
        state.data.delta = touch.deltaPosition;
        seen.push_back(touch.fingerId);
        Phase phase = Phase::Held;
        if (touch.phase == TouchPhase::Began) {
            phase = Phase::Pressed;
        } else if (touch.phase == TouchPhase::Ended) {
            phase = Phase::Released;
        } else if (touch.phase == TouchPhase::Canceled) {
            phase = Phase::Canceled;
        }
        ProcessPointer(state, phase);
    }

    if (!Input::mouseAsTouch()) {
        const Vector3 mouse = Input::mousePosition();
        const Vector2 position{mouse.x, mouse.y};
        PointerState& state = pointers_.try_emplace(kMousePointer, this).first->second;
        const bool pressed = Input::GetMouseButtonDown(0);
        if (pressed) {
            state = PointerState(this);
        }
        state.data.pointerId = kMousePointer;
        // Compared with the position stored in the previous pass; the first pass has none and
        // reports no movement.
        state.data.delta = mouseSeen_ ? position - lastMouse_ : Vector2();
        state.data.position = position;
        lastMouse_ = position;
        mouseSeen_ = true;
        seen.push_back(kMousePointer);
        Phase phase = Phase::Hover;
        if (pressed) {
            phase = Phase::Pressed;
        } else if (Input::GetMouseButtonUp(0)) {
            phase = Phase::Released;
        } else if (Input::GetMouseButton(0)) {
            phase = Phase::Held;
        }
        ProcessPointer(state, phase);
    }

    // Pointers that are gone (lifted in an earlier frame, or the mouse became a touch) are forgotten.
    std::erase_if(pointers_, [&seen](const auto& entry) {
        return std::find(seen.begin(), seen.end(), entry.first) == seen.end();
    });
}

void EventSystem::ProcessPointer(PointerState& state, Phase phase) {
    state.data.Reset();
    // One raycast per pointer and pass: the phases below all work from the front-most hit stored
    // here.
    RaycastAll(state.data, hits_);
    if (hits_.empty()) {
        state.data.pointerCurrentRaycast.Clear();
    } else {
        state.data.pointerCurrentRaycast = hits_.front();
    }
    switch (phase) {
        case Phase::Pressed:
            ProcessPress(state);
            ProcessDrag(state);
            break;
        case Phase::Held:
            // Hover is updated before the drag, so drag handlers see the object now under the
            // pointer in pointerEnter.
            HandleEnterExit(state, state.data.pointerCurrentRaycast.gameObject.Get());
            ProcessDrag(state);
            break;
        case Phase::Released:
        case Phase::Canceled:
            // Up, click and end-drag are sent before the exits, while the hover state is still in
            // place.
            ProcessRelease(state, phase == Phase::Canceled);
            ExitAll(state);
            break;
        // Reached only by the mouse with no button held; touches are always given one of the other
        // phases.
        case Phase::Hover:
            HandleEnterExit(state, state.data.pointerCurrentRaycast.gameObject.Get());
            break;
    }
}

// Records where and on what the press began, then sends enter, down and potential-drag calls in
// that order. The position kept in pressPosition is what ProcessDrag measures its threshold from.
void EventSystem::ProcessPress(PointerState& state) {
    PointerEventData& data = state.data;
    const Ref<GameObject> over = data.pointerCurrentRaycast.gameObject;
    data.eligibleForClick = true;
    data.delta = Vector2();
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;

    HandleEnterExit(state, over.Get());
    Ref<GameObject> pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        over.Get(), data, &IPointerDownHandler::OnPointerDown);
    // When nothing handles the down event, the object that would take the click counts as pressed,
    // so a click-only control still works.
    if (!pressed) {
        pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over.Get());
    }
    data.clickCount = 1;
    data.clickTime = Time::unscaledTime();
    data.pointerPress = pressed;
    data.rawPointerPress = over;
    // Looked up separately from the pressed object, so the two can differ: a button inside a
    // draggable list is pressed while the list receives the drag.
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over.Get());
    if (GameObject* drag = data.pointerDrag.Get()) {
        // The handler gets the data by reference and can clear useDragThreshold to make the drag
        // start at the first movement.
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            drag, data, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
    }
}

void EventSystem::ProcessRelease(PointerState& state, bool canceled) {
    PointerEventData& data = state.data;
    const Ref<GameObject> over = data.pointerCurrentRaycast.gameObject;
    // A copy that keeps the target known after the up handler ran; it tests false if that handler
    // destroyed the object.
    const Ref<GameObject> pressed = data.pointerPress;
    ExecuteEvents::Execute<IPointerUpHandler>(pressed.Get(), data, &IPointerUpHandler::OnPointerUp);
    // Looked up from the object now under the pointer, so pressing one child of a button and
    // releasing over another still clicks. The test of pressed below keeps two nulls from counting
    // as a match.
    const Ref<GameObject> clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over.Get());
    if (!canceled && data.eligibleForClick && pressed && pressed == clickHandler) {
        ExecuteEvents::Execute<IPointerClickHandler>(pressed.Get(), data,
                                                     &IPointerClickHandler::OnPointerClick);
    }
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    // OnEndDrag still sees dragging and pointerDrag set, but pointerPress is already null.
    if (data.dragging) {
        ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag.Get(), data, &IEndDragHandler::OnEndDrag);
    }
    data.dragging = false;
    data.pointerDrag = nullptr;
}

void EventSystem::ProcessDrag(PointerState& state) {
    PointerEventData& data = state.data;
    if (!data.IsPointerMoving()) {
        return;
    }
    const float threshold = static_cast<float>(pixelDragThreshold);
    // Squared lengths avoid a square root. With a threshold of 10, a move of (6, 8) gives 36 + 64
    // = 100, which already counts as beyond.
    const bool beyondThreshold = (data.position - data.pressPosition).SqrMagnitude() >= threshold * threshold;
    // Comes before the check for a drag handler, so moving too far cancels the click even where
    // nothing can be dragged.
    if (beyondThreshold) {
        data.eligibleForClick = false;
    }
    if (!data.pointerDrag) {
        return;
    }
    if (!data.dragging && (beyondThreshold || !data.useDragThreshold)) {
        ExecuteEvents::Execute<IBeginDragHandler>(data.pointerDrag.Get(), data,
                                                  &IBeginDragHandler::OnBeginDrag);
        // Set after the call, so OnBeginDrag itself sees dragging as false. The first OnDrag
        // follows in the same pass.
        data.dragging = true;
    }
    if (!data.dragging) {
        return;
    }
    // The drag takes over: the pressed control is released without a click.
    if (data.pointerPress && data.pointerPress != data.pointerDrag) {
        ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.Get(), data,
                                                  &IPointerUpHandler::OnPointerUp);
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    ExecuteEvents::Execute<IDragHandler>(data.pointerDrag.Get(), data, &IDragHandler::OnDrag);
}

void EventSystem::ExitAll(PointerState& state) {
    // Leaf first, as they were entered root-ward.
    const std::vector<Ref<GameObject>> hovered = std::move(state.hovered);
    state.hovered.clear();
    state.data.pointerEnter = nullptr;
    for (const Ref<GameObject>& object : hovered) {
        ExecuteEvents::Execute<IPointerExitHandler>(object.Get(), state.data,
                                                    &IPointerExitHandler::OnPointerExit);
    }
}

// Sends exits from the old target up to the common ancestor, then enters from the new target up to
// it. Moving from B to C, both children of A, exits B and enters C while A gets neither call.
// Coming from nothing, every ancestor of the target is entered.
void EventSystem::HandleEnterExit(PointerState& state, GameObject* target) {
    PointerEventData& data = state.data;
    GameObject* previous = data.pointerEnter.Get();
    if (target == previous && target != nullptr) {
        return;
    }
    // previous is also null when the old target was destroyed; its ancestors may still be in
    // hovered, so they are exited before anything new is entered.
    if (target == nullptr || previous == nullptr) {
        ExitAll(state);
        if (target == nullptr) {
            return;
        }
        previous = nullptr;
    }
    // Exit handlers can destroy the target or the common ancestor, which would leave the raw
    // pointers dangling; both are read again through these after the loop.
    const Ref<GameObject> targetRef = target;
    GameObject* common = previous != nullptr ? CommonRoot(previous, target) : nullptr;
    const Ref<GameObject> commonRef = common;
    for (GameObject* object = previous; object != nullptr && object != common;
         object = object->ParentObject()) {
        const Ref<GameObject> leaving = object;
        std::erase(state.hovered, leaving);
        ExecuteEvents::Execute<IPointerExitHandler>(object, data, &IPointerExitHandler::OnPointerExit);
        // The loop step reads the parent from object, so it can't continue once the object is
        // gone.
        if (!leaving) {
            break;  // destroyed by its own exit handler
        }
    }
    if (!targetRef) {
        data.pointerEnter = nullptr;
        return;
    }
    // Set before the enter calls, so their handlers already find the new target in pointerEnter.
    data.pointerEnter = targetRef;
    common = commonRef.Get();
    for (GameObject* object = targetRef.Get(); object != nullptr && object != common;
         object = object->ParentObject()) {
        const Ref<GameObject> entering = object;
        // Recorded before the call, so ExitAll later covers this object.
        state.hovered.push_back(entering);
        ExecuteEvents::Execute<IPointerEnterHandler>(object, data, &IPointerEnterHandler::OnPointerEnter);
        if (!entering) {
            break;
        }
    }
}

}  // namespace platform
