/*
 * Builds and sends the record of one watched video. The caller's fields go out under a newly
 * generated id, with the debug mode as 1 or 0 and the app's version name added here. Both
 * callbacks are moved into the request, which is returned to the caller.
 */
#include "ads/rewards/fortune/game_history.h"

#include "platform/utility.h"
#include "runtime/run_modes.h"
#include "server/wire/url.h"

namespace QB::GameHistory {

Json::JsonRequest InsertVideo(const Video& video, Json::Success<Json::JsonBase> success, Wire::OnFailure failure) {
    const Wire::Pairs fields{
        {"generate_id", Utility::GenerateId()}, {"type_name", video.type_name},      {"type_id", video.type_id},
        {"get_type", video.get_type},           {"get_num", video.get_num},          {"play_level", video.play_level},
        {"play_count", video.play_count},       {"debug", RunModes::debug ? 1 : 0},  {"sub_int", video.sub_int},
        {"sub_string", video.sub_string},       {"app_ver", Utility::VersionName()},
    };
    return Json::JsonController<Json::JsonBase>(Url::GameHistory("InsertVideo"), std::move(success), std::move(failure),
                                                fields);
}

}  // namespace QB::GameHistory
