#pragma once

#include <string>

#include "runtime/component.h"

/// A scene object that waits, over scene changes, for one answer of the phone, and then removes itself.
class ReplyReceiver : public Component {
public:
    static constexpr const char* messageName = "OnReceive";

    static ReplyReceiver& Create(std::string name, MessageHandler result);

    explicit ReplyReceiver(MessageHandler result);

    void OnReceive(const std::string& message);

private:
    MessageHandler result_;
};
