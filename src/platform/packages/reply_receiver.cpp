/*
 * Hands one message to a stored handler and then destroys its own entity.
 */
#include "platform/packages/reply_receiver.h"

#include "runtime/world.h"

ReplyReceiver& ReplyReceiver::Create(std::string name, MessageHandler result) {
    auto& receiver = World::addNamed<ReplyReceiver>(std::move(name), std::move(result));
    receiver.entity().keepAcrossScenes();
    return receiver;
}

ReplyReceiver::ReplyReceiver(MessageHandler result) : result_(std::move(result)) {
    onMessage(messageName, [this](const std::string& message) { OnReceive(message); });
}

void ReplyReceiver::OnReceive(const std::string& message) {
    // The handler is moved out before it runs, so a further message finds it empty and calls
    // nothing.
    if (const MessageHandler result = std::exchange(result_, {})) result(message);
    entity().destroy();
}
