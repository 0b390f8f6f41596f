#pragma once

#include <cstdint>

namespace Quill::Android::R {

/// The phone's own icons. Its ids run from the first frame to the last, and any of them may be given by number.
enum class drawable : std::int32_t {
    none = 0,
    alert_dark_frame = 17301504,
    ic_dialog_alert = 17301543,
    dialog_holo_light_frame = 17301683,
};

}  // namespace Quill::Android::R
