#pragma once

#include <optional>
#include <string>

#include "runtime/android_bridge.h"
#include "runtime/singleton.h"

namespace Quill::Android {

/// Base of a component `T` that speaks to one class of the phone. Without such a component, or without the class,
/// a call does nothing and answers an empty value; so does a call that fails.
template <class T>
class AndroidBase : public Singleton<T> {
public:
    /// Joins the members of a list into one argument.
    static constexpr const char* Split = "_";
    /// Set to leave the phone alone.
    static constexpr bool Skip = false;

    virtual std::string ClassName() const = 0;

    /// Both make the handle when it is missing; a failure is tried again at the next call.
    static bool ExistAndroidJavaObject() {
        AndroidBase* bridge = registered();
        if (bridge && !bridge->ajo) bridge->ajo = AndroidBridge::Handle::newObject(bridge->ClassName());
        return AJO() != nullptr;
    }
    static bool ExistAndroidJavaClass() {
        AndroidBase* bridge = registered();
        if (bridge && !bridge->ajc) bridge->ajc = AndroidBridge::Handle::ofClass(bridge->ClassName());
        return AJC() != nullptr;
    }

    static const AndroidBridge::Handle* AJO() { return held(&AndroidBase::ajo); }
    static const AndroidBridge::Handle* AJC() { return held(&AndroidBase::ajc); }

    template <class Result = void, class... Values>
    static Result Call(const std::string& methodName, const Values&... args) {
        return ExistAndroidJavaObject() ? AJO()->template call<Result>(methodName, args...) : Result();
    }

    template <class Result = void, class... Values>
    static Result CallStatic(const std::string& methodName, const Values&... args) {
        return ExistAndroidJavaClass() ? AJC()->template call<Result>(methodName, args...) : Result();
    }

protected:
    /// The name under which the phone can send messages to `receiver`; empty for none.
    static std::string nameOf(const Entity* receiver) { return receiver ? receiver->name : std::string(); }

private:
    using OptionalHandle = std::optional<AndroidBridge::Handle>;

    static AndroidBase* registered() { return Singleton<T>::instance.get(); }
    static const AndroidBridge::Handle* held(OptionalHandle AndroidBase::*handle) {
        const AndroidBase* bridge = registered();
        return bridge && bridge->*handle ? &*(bridge->*handle) : nullptr;
    }

    OptionalHandle ajo;
    OptionalHandle ajc;
};

}  // namespace Quill::Android
