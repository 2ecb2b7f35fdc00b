/*
 * Looks up component methods by name and builds the errors for calls that cannot be made. Both
 * error helpers throw std::logic_error types, but ThrowBadArgument knows only the expected kind of
 * argument, so its caller has to add the class and method.
 */
#include "platform/engine/MethodTable.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <typeinfo>

#include "platform/engine/Component.hpp"

namespace platform {

const MethodTable::Method* MethodTable::Find(std::string_view name) const {
    // The map's transparent comparator lets the view be searched without building a string. The
    // returned pointer is valid only while the table lives.
    const auto it = methods_.find(name);
    return it == methods_.end() ? nullptr : &it->second;
}

std::string MethodTable::ClassName(const Component& component) {
    // Component is polymorphic, so typeid yields the object's most derived class.
    const char* mangled = typeid(component).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    // Falls back to the mangled name if demangling fails. The text is copied, since the malloc'ed
    // buffer is freed on return.
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // Game classes read better without their namespaces.
    const auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

void MethodTable::ThrowUnknown(const Component& component, std::string_view name) {
    throw std::logic_error(ClassName(component) + " has no method \"" + std::string(name) +
                           "\" in its method table");
}

void MethodTable::ThrowBadArgument(const char* expected) {
    throw BadArgument(std::string("takes ") + expected);
}

}  // namespace platform
