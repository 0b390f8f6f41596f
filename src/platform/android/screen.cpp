#include "platform/android/screen.h"

#include <sstream>

namespace Quill::Android {

Point Screen::Size() {
    if (!ExistAndroidJavaObject()) return Point::Zero;
    std::istringstream answer(CallStatic<AndroidBridge::Text>("getFullScreenSize").value_or(""));
    Point size;
    const bool read = answer >> size.x && answer.get() == *Split && answer >> size.y;
    return read && (answer.eof() || answer.get() == *Split) ? size : Point::Zero;
}

}  // namespace Quill::Android
