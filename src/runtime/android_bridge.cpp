/*
 * Keeps one table, shared by the whole program, from class name to methods, and hands out handles
 * to what it finds there. An unknown name and a thrown standard exception both end as an empty
 * optional, and the exception is logged as well.
 */
#include "runtime/android_bridge.h"

#include <exception>

#include "runtime/log.h"

namespace AndroidBridge {

namespace {
std::map<std::string, Class> classes;
}  // namespace

void define(const std::string& className, Class definition) {
    classes.insert_or_assign(className, std::move(definition));
}

void forgetAll() {
    classes.clear();
}

std::optional<Handle> Handle::ofClass(const std::string& className) {
    const auto found = classes.find(className);
    if (found == classes.end()) return std::nullopt;
    // The handle gets its own copy of the methods, so it still works after the class is redefined
    // or the table cleared.
    return Handle(found->second.statics);
}

std::optional<Handle> Handle::newObject(const std::string& className) {
    const auto found = classes.find(className);
    if (found == classes.end()) return std::nullopt;
    try {
        return Handle(found->second.construct ? found->second.construct() : Methods());
    } catch (const std::exception& failure) {
        Debug::LogWarning(className + " could not be made: " + failure.what());
        return std::nullopt;
    }
}

std::optional<Value> Handle::invoke(const std::string& method, const Arguments& arguments) const {
    const auto found = methods_->find(method);
    if (found == methods_->end()) return std::nullopt;
    try {
        // A method without a result still gives a filled optional holding null, which tells it
        // from one that failed.
        return std::make_optional<Value>(found->second(arguments));
    } catch (const std::exception& failure) {
        Debug::LogWarning(method + " failed: " + failure.what());
        return std::nullopt;
    }
}

}  // namespace AndroidBridge
