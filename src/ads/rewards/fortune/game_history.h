#pragma once

#include <array>
#include <string>

#include "server/requests/json_controller.h"

/// The service that records what rewarded videos were watched for.
namespace QB::GameHistory {

enum VideoType : int { Omikuji = 1, Matta = 2 };
/// In the order of `VideoType`.
inline constexpr std::array<const char*, 2> VideoTitleArray{"おみくじ", "待った"};

struct Video {
    std::string type_name;
    int type_id = 0, get_type = 0, get_num = 0, play_level = 0, play_count = 0, sub_int = 0;
    std::string sub_string{};
};

Json::JsonRequest InsertVideo(const Video& video, Json::Success<Json::JsonBase> success = {},
                              Wire::OnFailure failure = {});

}  // namespace QB::GameHistory
