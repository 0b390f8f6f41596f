#include "platform/android/android_button.h"

#include "runtime/application.h"
#include "runtime/input.h"

void Quill::Android::AndroidButton::onLateUpdate() {
    if (Application::platform != Application::Platform::Android) return;
    if (span > 0) span -= Time::deltaTime;
    const bool keyDown = keyCode == KeyCode::Escape && Input::backPressed;
    if (span > 0 || !(execute || keyDown)) return;
    execute = false;
    span = Span;
    Execute();
}
