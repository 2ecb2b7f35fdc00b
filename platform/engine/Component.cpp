/*
 * Implements what components share: named method calls, delayed calls, coroutines and access to
 * the owning game object. Names given to the timing and coroutine calls are resolved through
 * Lookup in the component's method table, so an unknown name throws at the call instead of being
 * ignored. Timing and coroutine bookkeeping are left to Scheduler, which is handed the component
 * with each request and told to forget it on destruction. Invoke accepts plain methods,
 * StartCoroutine by name accepts routines, and CallMethod handles both.
 */
#include "platform/engine/Component.hpp"

#include <stdexcept>

#include "platform/engine/ComponentLifecycle.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Scheduler.hpp"
#include "platform/engine/Transform.hpp"

namespace platform {
namespace {

const MethodTable::Method& Lookup(const Component& component, std::string_view methodName) {
    const MethodTable::Method* method = component.Methods().Find(methodName);
    if (method == nullptr) {
        // The return below dereferences the pointer, so this relies on ThrowUnknown not returning.
        MethodTable::ThrowUnknown(component, methodName);
    }
    return *method;
}

[[noreturn]] void ThrowRoutineMisuse(const Component& component, std::string_view methodName,
                                     bool isRoutine) {
    throw std::logic_error(MethodTable::ClassName(component) + "." + std::string(methodName) +
                           (isRoutine ? " is a routine: start it with StartCoroutine"
                                      : " is not a routine: call it with Invoke or SendMessage"));
}

}  // namespace

Component::~Component() {
    // Normally already done by the destroy path; this covers components freed with their scene's memory.
    Scheduler::Forget(*this);
}

Transform* Component::transform() const {
    return gameObject_->transform();
}

const std::string& Component::name() const {
    // The fallback serves a component not attached to a game object; transform, tag and CompareTag
    // have no such fallback and need one attached.
    return gameObject_ != nullptr ? gameObject_->name() : Object::name();
}

void Component::SetName(std::string name) {
    if (gameObject_ != nullptr) {
        gameObject_->SetName(std::move(name));
    } else {
        Object::SetName(std::move(name));
    }
}

const std::string& Component::tag() const {
    return gameObject_->tag();
}

bool Component::CompareTag(std::string_view tag) const {
    return gameObject_->CompareTag(tag);
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    // The flag changes before Refresh, so that the lifecycle code sees the new state. Setting the
    // value it already has returns above and triggers nothing.
    enabled_ = enabled;
    ComponentLifecycle::Refresh(*this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_->activeInHierarchy();
}

void Component::Invoke(std::string_view methodName, float delay) {
    if (Lookup(*this, methodName).returnsRoutine) {
        ThrowRoutineMisuse(*this, methodName, true);
    }
    // The final 0.0 stands where InvokeRepeating passes its interval, which is why that method
    // refuses 0.
    Scheduler::Arm(*this, methodName, delay, 0.0);
}

void Component::InvokeRepeating(std::string_view methodName, float time, float repeatRate) {
    if (Lookup(*this, methodName).returnsRoutine) {
        ThrowRoutineMisuse(*this, methodName, true);
    }
    // Written as a negated comparison so that NaN is refused along with zero and negative rates.
    if (!(repeatRate > 0.0f)) {
        throw std::logic_error(MethodTable::ClassName(*this) + ".InvokeRepeating(\"" +
                               std::string(methodName) + "\"): the repeat rate must be above 0");
    }
    Scheduler::Arm(*this, methodName, time, repeatRate);
}

void Component::InvokeRealtime(std::string_view methodName, float delay) {
    if (Lookup(*this, methodName).returnsRoutine) {
        ThrowRoutineMisuse(*this, methodName, true);
    }
    Scheduler::ArmRealtime(*this, methodName, delay);
}

void Component::CancelInvoke() {
    Scheduler::Cancel(*this);
}

void Component::CancelInvoke(std::string_view methodName) {
    // The result is dropped: the call is made for its exception, so a misspelt name fails instead
    // of cancelling nothing.
    Lookup(*this, methodName);
    Scheduler::Cancel(*this, methodName);
}

bool Component::IsInvoking() const {
    return Scheduler::Pending(*this);
}

bool Component::IsInvoking(std::string_view methodName) const {
    Lookup(*this, methodName);
    return Scheduler::Pending(*this, methodName);
}

void Component::SendMessage(std::string_view methodName, MethodArg arg, SendMessageOptions options) const {
    gameObject_->SendMessage(methodName, std::move(arg), options);
}

// Runs a method by name, and starts it as a coroutine if it returns a routine. A plain method runs
// even when the object is inactive, since the activity test applies to routines alone. BadArgument
// is rethrown as logic_error with the class and method name in front.
void Component::CallMethod(std::string_view methodName, const MethodArg& arg) {
    const MethodTable::Method& method = Lookup(*this, methodName);
    Routine routine;
    try {
        routine = method.call(*this, arg);
    } catch (const MethodTable::BadArgument& error) {
        throw std::logic_error(MethodTable::ClassName(*this) + "." + std::string(methodName) + " " +
                               error.what());
    }
    if (method.returnsRoutine) {
        // Animation events and messages start routine methods, as the engine always has.
        if (!gameObject_->activeInHierarchy() || destroying_) {
            Log::Warning("Routine \"{}\" not started: \"{}\" is inactive", methodName, name());
            return;
        }
        Scheduler::Start(*this, std::move(routine), methodName);
    }
}

Coroutine Component::StartCoroutine(Routine routine) {
    if (!routine) {
        return {};
    }
    if (!gameObject_->activeInHierarchy() || destroying_) {
        Log::Warning("Coroutine couldn't be started because \"{}\" is inactive or destroyed", name());
        return {};
    }
    return Scheduler::Start(*this, std::move(routine), {});
}

Coroutine Component::StartCoroutine(std::string_view methodName, const MethodArg& arg) {
    const MethodTable::Method& method = Lookup(*this, methodName);
    if (!method.returnsRoutine) {
        ThrowRoutineMisuse(*this, methodName, false);
    }
    // Tested before the method is called, whereas CallMethod calls first and tests afterwards, so
    // here an inactive object never reaches the method.
    if (!gameObject_->activeInHierarchy() || destroying_) {
        Log::Warning("Coroutine \"{}\" couldn't be started because \"{}\" is inactive or destroyed",
                     methodName, name());
        return {};
    }
    Routine routine;
    try {
        routine = method.call(*this, arg);
    } catch (const MethodTable::BadArgument& error) {
        throw std::logic_error(MethodTable::ClassName(*this) + "." + std::string(methodName) + " " +
                               error.what());
    }
    return Scheduler::Start(*this, std::move(routine), methodName);
}

void Component::StopCoroutine(Coroutine routine) {
    Scheduler::Stop(*this, routine);
}

void Component::StopCoroutine(std::string_view methodName) {
    Lookup(*this, methodName);
    Scheduler::StopNamed(*this, methodName);
}

void Component::StopAllCoroutines() {
    Scheduler::StopAll(*this);
}

const MethodTable& Component::Methods() const {
    // Static because a reference is returned. Nothing is in it, so Lookup throws for every name
    // when this table is used.
    static const MethodTable empty;
    return empty;
}

}  // namespace platform
