#pragma once

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

/// Calls into the phone's own classes, by class and method name. A call returns at once; what the phone has to say
/// later comes as a message to a named scene object (`World::postMessage`).
namespace AndroidBridge {

/// An integer, a flag or a text. Null is "no text", and the result of a method that has none.
using Value = nlohmann::json;
using Arguments = std::vector<Value>;
/// A text that may be missing, which is not the same as an empty one.
using Text = std::optional<std::string>;

/// A method of the phone: anything callable with `const Arguments&` or with nothing. It fails by throwing,
/// as reading a missing or mistyped argument does.
class Method {
public:
    template <class Body, class = std::enable_if_t<!std::is_same_v<Body, Method>>>
    Method(Body body) : body_([body = std::move(body)](const Arguments& arguments) { return run(body, arguments); }) {}

    Value operator()(const Arguments& arguments) const { return body_(arguments); }

private:
    template <class Body>
    static Value run(const Body& body, const Arguments& arguments) {
        if constexpr (std::is_invocable_v<const Body&>) {
            return run([&body](const Arguments&) { return body(); }, arguments);
        } else if constexpr (std::is_void_v<decltype(body(arguments))>) {
            body(arguments);
            return {};
        } else {
            return body(arguments);
        }
    }

    std::function<Value(const Arguments&)> body_;
};

using Methods = std::map<std::string, Method>;

struct Class {
    Methods statics = {};
    /// Makes the methods of one new object. Without it, an object has none.
    std::function<Methods()> construct = {};
};

/// Adds a class to the phone, in place of any of that name.
void define(const std::string& className, Class definition);
void forgetAll();

template <class T>
Value toValue(const T& argument) {
    if constexpr (std::is_same_v<T, Text>) {
        return argument ? Value(*argument) : Value();
    } else {
        return Value(argument);
    }
}

/// A class or an object of the phone.
class Handle {
public:
    /// Both answer nothing when the phone has no such class, or its constructor fails.
    static std::optional<Handle> ofClass(const std::string& className);
    static std::optional<Handle> newObject(const std::string& className);

    /// Nothing when the method is missing or fails.
    std::optional<Value> invoke(const std::string& method, const Arguments& arguments = {}) const;

    /// `Result` is void, `Text`, bool or an integer. A failure gives its empty value: no text, false or 0.
    template <class Result = void, class... Values>
    Result call(const std::string& method, const Values&... arguments) const {
        [[maybe_unused]] const Value result = invoke(method, {toValue(arguments)...}).value_or(Value());
        if constexpr (std::is_same_v<Result, Text>) {
            return result.is_string() ? Text(result.get<std::string>()) : std::nullopt;
        } else if constexpr (std::is_same_v<Result, bool>) {
            return result.is_boolean() && result.get<bool>();
        } else if constexpr (!std::is_void_v<Result>) {
            return result.is_number() ? result.get<Result>() : Result();
        }
    }

private:
    explicit Handle(Methods methods) : methods_(std::make_shared<const Methods>(std::move(methods))) {}

    std::shared_ptr<const Methods> methods_;
};

}  // namespace AndroidBridge
