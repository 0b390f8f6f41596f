#include "server/services/history.h"

#include <algorithm>
#include <utility>

#include "server/services/service.h"
#include "shell/handover.h"

void History::send(Type type, const Numbers& numbers, Wire::Text string02, Wire::Text string03,
                   Quill::Callbacks callbacks) {
    if (GameHandover::DataNotSend && type != Type::Feedback) return;
    Quill::WebService::CommonHistory event{
        static_cast<int>(type), Utility::GenerateId(), std::move(string02), std::move(string03), {}};
    std::ranges::copy(numbers, event.ints.begin());
    event.ints.back() = Utility::VersionCode();
    Quill::WebService::Service::InsertCommonHistory(event, std::move(callbacks));
}
