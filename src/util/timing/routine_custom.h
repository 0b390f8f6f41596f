#pragma once

#include "runtime/component.h"

/// Delayed calls for code that is not a component. They cannot be cancelled, and survive scene changes.
namespace Quill::RoutineCustom {

/// The component on which the waits run; made when there is none.
Component& Target();

/// With no seconds, the call comes in the next frame.
void WaitForSeconds(Action action, double duration = 0);
void WaitForEndOfFrame(Action action);
/// Frames have a fixed length, so the next fixed step is the next frame.
void WaitForFixedUpdate(Action action);

}  // namespace Quill::RoutineCustom
