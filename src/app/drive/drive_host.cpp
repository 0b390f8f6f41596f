/*
 * Records each request and, when the network is to be slow or to send rubbish, puts a relay
 * between the game and the real transfer. `send` starts the real one, and `settle`, called after
 * each frame, passes its reply on when it is due.
 */
#include "app/drive/drive_host.h"

#include "runtime/frame_time.h"
#include "runtime/random.h"
#include "server/wire/secret.h"

using namespace std::chrono_literals;

namespace {
/// After this long a request counts as stalled, and game time moves on without it.
constexpr auto patience = 5s;
/// In game time. The last is beyond the requests' own time limit.
constexpr std::array slowReplySeconds{1, 1, 2, 2, 3, 5, 10, 35};
}  // namespace

DriveHost::DriveHost(GameWindow& window, std::string locale)
    : WindowHost(window), locale_(std::move(locale)), mutator_(static_cast<unsigned>(Random::bits())) {}

void DriveHost::send(const std::shared_ptr<Http::Transfer>& transfer) {
    record(*transfer);
    if (network == Network::Healthy) return WindowHost::send(transfer);
    if (network == Network::Down) return Host::send(transfer);

    // Counted in frames, so the delay follows game time: a pick of 3 holds the reply for three
    // seconds' worth of frames. Rubbish has no delay.
    const int delay = network == Network::Slow ? mutator_.pick(slowReplySeconds) * Time::framesPerSecond : 0;
    // The real request runs on a copy, so the game's own transfer stays untouched until `settle`
    // writes the reply into it.
    relays_.push_back({transfer, std::make_shared<Http::Transfer>(*transfer), Time::frame() + delay});
    WindowHost::send(relays_.back().real);
}

void DriveHost::settle() {
    finishTransfers(patience);
    finishCaptures();
    std::erase_if(relays_, [this](const Relay& relay) {
        if (!relay.real->done || relay.dueFrame > Time::frame()) return false;
        *relay.shown = *relay.real;
        // The state is read when the reply is handed over, so a request sent while the network was
        // slow is damaged if it has been switched to rubbish by then.
        if (network == Network::Rubbish) relay.shown->text = mutator_.damage(relay.real->text);
        return true;
    });
}

void DriveHost::record(const Http::Transfer& transfer) {
    nlohmann::json fields = nlohmann::json::array();
    // A transfer without a form is recorded as a GET with an empty list of fields.
    for (const Http::Field& field : transfer.form.value_or(Http::Form{})) {
        fields.push_back(nlohmann::json::array({field.name, Wire::shownValue(field)}));
    }
    requests.push_back({{"method", transfer.form ? "POST" : "GET"}, {"url", transfer.url}, {"fields", fields}});
}
