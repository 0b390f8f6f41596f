#include "platform/android/android_menu.h"

namespace Quill::Android {

void AndroidMenu::Open(const Items& items) {
    if (items.empty()) return;
    std::string texts, icons, receivers, methods, separator;
    for (const std::optional<Item>& item : items) {
        if (!item) continue;
        texts += separator + item->text;
        icons += separator + (item->icon == R::drawable::none ? "" : std::to_string(static_cast<int>(item->icon)));
        receivers += separator + nameOf(item->target);
        methods += separator + item->method;
        separator = Split;
    }
    CallStatic("Show", texts, icons, receivers, methods, std::string(Split));
}

}  // namespace Quill::Android
