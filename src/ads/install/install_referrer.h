#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "ads/install/query_string.h"
#include "platform/packages/reply_receiver.h"
#include "runtime/date_time.h"
#include "runtime/preferences.h"

using InstallReferrerReceiver = ReplyReceiver;

namespace QB {

/// Tells the game server, once per install, which link led the player to the store.
class InstallReferrer {
public:
    using Result = std::function<void(const std::string& referrer, std::int64_t click, std::int64_t begin,
                                      const std::optional<Query>& query)>;

    /// Set when the one attempt starts, whatever comes of it.
    static inline const Saved<bool> IsRegistered{"nH7yiCTsE5WzvdWGNff2UxFydZKwSvUH"};
    static inline const Saved<std::string> Referrer{"iPBEs5bbE7pqDZwhw4wDH2WpyVn2tzZT"};
    /// The times of the click and of the start of the install, as the phone gave them; 0 until then.
    static std::int64_t Click();
    static std::int64_t Begin();

    /// Without a network nothing happens, and a later start tries again.
    static void Initialize(const std::string& generate_id);

    /// Asks the phone and stores its answer. `result` is not called when the phone fails or its answer is malformed.
    static void GetReferrer(Result result);
    static void Register(const std::string& generate_id, const std::string& referrer, std::int64_t click,
                         std::int64_t begin);

    /// Whole seconds from 1970-01-01 00:00:00 UTC to `targetTime`, which is taken as a UTC time; negative before.
    static std::int64_t ToUnixTime(DateTime targetTime);

private:
    static bool store(const std::string& message);

    static inline const Saved<std::string> clickText{"H22WCdCpXHHTq9y8iqYv6RyyYwtVYqjp"};
    static inline const Saved<std::string> beginText{"fWufWGvjkfQmqc3XRWytbms3PxzBm9GY"};
};

}  // namespace QB
