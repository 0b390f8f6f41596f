#pragma once

#include <string_view>
#include <vector>

#include "play/records/kifu_local_user_data.h"

/// The built-in opening lessons.
struct LessonTable {
    /// Stands in for the message of a position about which there is nothing to say.
    static constexpr std::string_view noMessage = "＠";

    /// A lesson runs from the position after `int01` moves to that after `count`. `playType` is its chapter, from 1;
    /// `string01` its title, `string03` its description, and `string02` a message for each position, joined by "_".
    static const std::vector<KifuLocalUserData> josekiDataList;

    /// Lesson `slot`, counted from 0, ready for the lesson player.
    static std::optional<KifuData> KifuLoad(int slot);
};
