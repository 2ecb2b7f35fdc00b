#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "platform/engine/Object.hpp"
#include "platform/engine/Routine.hpp"

namespace platform {

class Component;
class Object;

/// The optional argument of a call by name: none, an int, a float, a text or an object.
using MethodArg = std::variant<std::monostate, int, float, std::string, Object*>;

/// A component class's methods by name, for Invoke, SendMessage, StartCoroutine by name and animation
/// events. Declared once per class, in its .cpp:
///
///     const platform::MethodTable& CogGen::Methods() const {
///         static const auto table = platform::MethodTable::Of<CogGen>({{"spawnCog", &CogGen::spawnCog}});
///         return table;
///     }
///
/// A class below another game class passes the base's table so its names carry over:
/// `MethodTable::Of<Derived>({...}, Base::Methods())`.
/// A method takes nothing, an int, a float, a string or a pointer to an Object type, and returns void or a
/// Routine. A call with no argument gives a parameter its zero value; an int argument converts to a float
/// parameter; a no-parameter method ignores any argument; any other mismatch is a logic error.
class MethodTable {
  public:
    /// Calls the method on a component of the right class. Returns the routine for routine methods,
    /// an empty Routine otherwise.
    using Invoker = std::function<Routine(Component&, const MethodArg&)>;

    struct Method {
        Invoker call;
        bool returnsRoutine = false;
    };

    /// One named method of class T, as written in a table.
    template <class T>
    struct Entry {
        template <class C, class M>
        requires std::is_base_of_v<C, T> && std::is_function_v<M> Entry(const char* methodName, M C::*method)
            : name(methodName), body(Wrap<T>(method)) {}

        std::string name;
        Method body;
    };

    MethodTable() = default;

    template <class T>
    static MethodTable Of(std::initializer_list<Entry<T>> entries) {
        return Of<T>(entries, MethodTable());
    }
    template <class T>
    static MethodTable Of(std::initializer_list<Entry<T>> entries, const MethodTable& base) {
        MethodTable table = base;
        for (const Entry<T>& entry : entries) {
            table.methods_.insert_or_assign(entry.name, entry.body);
        }
        return table;
    }

    /// The method, or nullptr when the name is not in the table.
    const Method* Find(std::string_view name) const;
    bool Contains(std::string_view name) const { return Find(name) != nullptr; }
    std::size_t size() const { return methods_.size(); }

    /// Readable class name of a component ("CogGen"), for error messages.
    static std::string ClassName(const Component& component);
    /// The logic error for a call of a name that is not in the component's table.
    [[noreturn]] static void ThrowUnknown(const Component& component, std::string_view name);
    /// Raised when an argument does not fit the method; the caller rethrows it naming class and method.
    class BadArgument : public std::logic_error {
      public:
        using std::logic_error::logic_error;
    };
    [[noreturn]] static void ThrowBadArgument(const char* expected);

  private:
    template <class P>
    static std::remove_cvref_t<P> Convert(const MethodArg& arg) {
        using Plain = std::remove_cvref_t<P>;
        if constexpr (std::is_same_v<Plain, int>) {
            if (std::holds_alternative<std::monostate>(arg)) {
                return 0;
            }
            if (const int* v = std::get_if<int>(&arg)) {
                return *v;
            }
            ThrowBadArgument("an int");
        } else if constexpr (std::is_same_v<Plain, float>) {
            if (std::holds_alternative<std::monostate>(arg)) {
                return 0.0f;
            }
            if (const float* v = std::get_if<float>(&arg)) {
                return *v;
            }
            if (const int* v = std::get_if<int>(&arg)) {
                return static_cast<float>(*v);
            }
            ThrowBadArgument("a float");
        } else if constexpr (std::is_same_v<Plain, std::string>) {
            if (std::holds_alternative<std::monostate>(arg)) {
                return std::string();
            }
            if (const std::string* v = std::get_if<std::string>(&arg)) {
                return *v;
            }
            ThrowBadArgument("a string");
        } else if constexpr (std::is_pointer_v<Plain> &&
                             std::is_base_of_v<Object, std::remove_cv_t<std::remove_pointer_t<Plain>>>) {
            if (std::holds_alternative<std::monostate>(arg)) {
                return nullptr;
            }
            if (Object* const* v = std::get_if<Object*>(&arg)) {
                if (*v == nullptr) {
                    return nullptr;
                }
                if (auto* typed = dynamic_cast<Plain>(*v)) {
                    return typed;
                }
                ThrowBadArgument("an object of another type");
            }
            ThrowBadArgument("an object");
        } else {
            static_assert(sizeof(P) == 0, "a method by name takes nothing, int, float, string or an Object*");
        }
    }

    template <class T, class C, class R, class... P>
    static Method WrapCall(R (C::*method)(P...)) {
        static_assert(sizeof...(P) <= 1, "a method by name takes at most one argument");
        static_assert(std::is_void_v<R> || std::is_same_v<R, Routine>,
                      "a method by name returns void or Routine");
        Method result;
        result.returnsRoutine = std::is_same_v<R, Routine>;
        result.call = [method](Component& component, const MethodArg& arg) -> Routine {
            C& self = static_cast<T&>(component);
            if constexpr (std::is_void_v<R>) {
                if constexpr (sizeof...(P) == 0) {
                    (void)arg;
                    (self.*method)();
                } else {
                    (self.*method)(Convert<P...>(arg));
                }
                return Routine();
            } else {
                if constexpr (sizeof...(P) == 0) {
                    (void)arg;
                    return (self.*method)();
                } else {
                    return (self.*method)(Convert<P...>(arg));
                }
            }
        };
        return result;
    }

    template <class T, class C, class M>
    static Method Wrap(M C::*method) {
        if constexpr (requires { WrapCall<T>(method); }) {
            return WrapCall<T>(method);
        } else {
            // A const method: call it through a non-const pointer of the same shape.
            return WrapConst<T>(method);
        }
    }

    template <class T, class C, class R, class... P>
    static Method WrapConst(R (C::*method)(P...) const) {
        static_assert(sizeof...(P) <= 1, "a method by name takes at most one argument");
        static_assert(std::is_void_v<R>, "a const method by name returns void");
        Method result;
        result.call = [method](Component& component, const MethodArg& arg) -> Routine {
            const C& self = static_cast<T&>(component);
            if constexpr (sizeof...(P) == 0) {
                (void)arg;
                (self.*method)();
            } else {
                (self.*method)(Convert<P...>(arg));
            }
            return Routine();
        };
        return result;
    }

    std::map<std::string, Method, std::less<>> methods_;
};

}  // namespace platform
