/*
 * Describes the rows of two list replies and declares the calls that load them. A typed handler
 * gets the rows in the `list` of a `ListReply`, or null when the request failed or the reply did
 * not decode.
 */
#pragma once

#include <span>
#include <string>

#include "server/requests/typed_operation.h"

namespace Quill::WebService {

/// A promotion offer.
struct IncentiveRow {
    Wire::Number id, active_flg;
    DateTime start_datetime, end_datetime;
    Wire::Number disp_type, interval_type, interval_volume, state_code, text_code, is_one_time_only, incentive_type,
        incentive_volume;
    std::string title, title_en, message, message_en, text_ok, text_ok_en, text_ng, text_ng_en, image_name, url,
        system_note;
    // The macro takes the members by name, so a field that is added or renamed above must be
    // changed here too.
    WIRE_FIELDS(id, active_flg, start_datetime, end_datetime, disp_type, interval_type, interval_volume, state_code,
                text_code, is_one_time_only, incentive_type, incentive_volume, title, title_en, message, message_en,
                text_ok, text_ok_en, text_ng, text_ng_en, image_name, url, system_note)
};
using IncentiveDataObject = ListReply<IncentiveRow>;

struct IncentiveService {
    // With the default handler the request is still sent and its reply decoded, but nobody is told
    // the outcome.
    static Request LoadIncentive(const Handler<IncentiveDataObject>& handler = {}, std::span<const int> id = {});
};

struct AchieveRow {
    Wire::Number achieve_type, achieve_num, present_type, present_num, int01, int02, int03;
    WIRE_FIELDS(achieve_type, achieve_num, present_type, present_num, int01, int02, int03)
};
using AchieveDataObject = ListReply<AchieveRow>;

struct AchieveService {
    // Works as `LoadIncentive` does, with its own address and row type.
    static Request LoadAchieve(const Handler<AchieveDataObject>& handler = {}, std::span<const int> id = {});
};

}  // namespace Quill::WebService
