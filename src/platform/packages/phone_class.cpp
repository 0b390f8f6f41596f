/*
 * Looks the class up anew for each call and turns a missing class or a failed call into an
 * exception.
 */
#include "platform/packages/phone_class.h"

#include "platform/uuid.h"
#include "runtime/entity.h"

AndroidBridge::Value PhoneClass::require(const std::string& method, const AndroidBridge::Arguments& arguments) const {
    const auto handle = AndroidBridge::Handle::ofClass(name_);
    if (!handle) throw PhoneFailure(std::string(name_) + " does not exist");
    const auto result = handle->invoke(method, arguments);
    if (!result) throw PhoneFailure(std::string(name_) + "." + method + " failed");
    return *result;
}

void PhoneClass::ask(const std::string& method, Component::MessageHandler answer) const {
    const std::string receiver = "ReplyReceiver_" + newUuid();
    // The call comes first, so that when it throws no receiver is left waiting for an answer.
    require(method, {receiver, ReplyReceiver::messageName});
    ReplyReceiver::Create(receiver, std::move(answer));
}
