#pragma once

#include <stdexcept>
#include <string>

#include "platform/packages/reply_receiver.h"
#include "runtime/android_bridge.h"

/// The phone lacks a class, or a call on it failed.
struct PhoneFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The static methods of one class of the phone.
class PhoneClass {
public:
    explicit constexpr PhoneClass(const char* name) : name_(name) {}

    /// Throws `PhoneFailure`.
    AndroidBridge::Value require(const std::string& method, const AndroidBridge::Arguments& arguments = {}) const;

    /// Calls a method that answers later; its arguments are the receiver's name and the message name.
    /// Throws `PhoneFailure`.
    void ask(const std::string& method, Component::MessageHandler answer) const;

    /// A failure gives the empty value of `Result`.
    template <class Result = void, class... Values>
    Result call(const std::string& method, const Values&... arguments) const {
        const auto handle = AndroidBridge::Handle::ofClass(name_);
        return handle ? handle->template call<Result>(method, arguments...) : Result();
    }

private:
    const char* name_;
};
