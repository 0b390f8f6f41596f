/*
 * Chooses the account that the present requests are made for and sends it as the first field,
 * ahead of whatever fields the caller adds.
 */
#include "ads/rewards/presents/present.h"

#include "platform/utility.h"
#include "server/requests/typed_operation.h"
#include "shell/save_data.h"

std::string presentAccount() {
    const std::string earlierId = SaveData::OldGenerateId;
    return earlierId.empty() ? Utility::GenerateId() : earlierId;
}

Quill::Request requestPresents(const std::string& url, Quill::Callbacks callbacks, const Wire::Pairs& more) {
    Wire::Pairs fields{{"device_id", presentAccount()}};
    fields.insert(fields.end(), more.begin(), more.end());
    return Quill::WebService::send(url, fields, std::move(callbacks));
}
