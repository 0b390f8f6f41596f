#pragma once

#include <nlohmann/json.hpp>
#include <vector>

#include "app/drive/mutator.h"
#include "runtime/qt/window_host.h"

/// The driver's machine: it keeps a list of what the game does instead of doing it, and its network can be made bad.
class DriveHost : public WindowHost {
public:
    enum class Network { Healthy, Slow, Down, Rubbish };

    DriveHost(GameWindow& window, std::string locale);

    void send(const std::shared_ptr<Http::Transfer>& transfer) override;
    void playSound(const std::filesystem::path& clip) override { sounds.push_back(clip.stem()); }
    void openAddress(const std::string& url) override { addresses.push_back(url); }
    std::string locale() const override { return locale_; }

    /// Waits for the requests and captures under way, and hands the game the replies whose time has come.
    void settle();

    Network network = Network::Healthy;
    nlohmann::json requests = nlohmann::json::array();
    nlohmann::json addresses = nlohmann::json::array();
    nlohmann::json sounds = nlohmann::json::array();

private:
    /// A transfer of the game, and the real one whose reply it gets late or damaged.
    struct Relay {
        std::shared_ptr<Http::Transfer> shown;
        std::shared_ptr<Http::Transfer> real;
        std::int64_t dueFrame;
    };

    void record(const Http::Transfer& transfer);

    std::string locale_;
    Mutator mutator_;
    std::vector<Relay> relays_;
};
