#pragma once

#include "runtime/component.h"

namespace Quill::Android {

/// Base of a component that acts when a key of the phone goes down, at most once a second.
class AndroidButton : public Component {
public:
    enum class KeyCode { None, Escape };
    static constexpr float Span = 1;

    explicit AndroidButton(KeyCode key = KeyCode::Escape) : keyCode(key) {}

    /// Acts as if the key went down, as soon as the guard time has run out.
    void ForceExecute() { execute = true; }

    KeyCode keyCode;

protected:
    virtual void Execute() = 0;

    void onResume() override { span = 0; }
    void onLateUpdate() override;

private:
    /// Seconds until it may act again.
    float span = 0;
    bool execute = false;
};

}  // namespace Quill::Android
