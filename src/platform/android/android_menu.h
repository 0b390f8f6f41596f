#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/android/android_base.h"
#include "platform/android/drawable.h"

namespace Quill::Android {

/// The phone's list menu.
class AndroidMenu : public AndroidBase<AndroidMenu> {
public:
    /// Choosing it sends the message `method` to `target`.
    struct Item {
        std::string text = {};
        R::drawable icon = R::drawable::none;
        Weak<Entity> target = {};
        std::string method = {};
    };
    using Items = std::vector<std::optional<Item>>;

    /// Missing entries are skipped.
    static void Open(const Items& items);

    std::string ClassName() const override { return "com.quillbrook.utility.MenuActivity"; }
};

}  // namespace Quill::Android
