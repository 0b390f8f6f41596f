#pragma once

#include <httplib.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "device/device.h"
#include "localserver/local_server.h"
#include "platform/utility.h"
#include "runtime/date_time.h"
#include "runtime/files.h"
#include "server/requests/json_manager.h"
#include "server/services/service.h"
#include "tests/support/world_test.h"

/// A machine whose transfers go over real HTTP, one after the other, when the test says so.
class HttpHost : public Host {
public:
    void send(const std::shared_ptr<Http::Transfer>& transfer) override { waiting.push_back(transfer); }

    /// Carries out every transfer that is waiting. False when there was none.
    bool deliver() {
        const auto batch = std::exchange(waiting, {});
        for (const auto& transfer : batch) {
            sentAt = Clock::unixTime();
            carryOut(*transfer);
            if (alter) alter(*transfer);
            finished.push_back(*transfer);
        }
        return !batch.empty();
    }

    std::vector<std::shared_ptr<Http::Transfer>> waiting;
    std::vector<Http::Transfer> finished;
    /// Changes each reply as it arrives, as a bad network would.
    std::function<void(Http::Transfer&)> alter;
    /// The game's time when it sent the latest transfer, for the server's clock to follow the game's.
    std::atomic<std::int64_t> sentAt = 0;

private:
    static void carryOut(Http::Transfer& transfer) {
        const std::size_t pathStart = transfer.url.find('/', transfer.url.find("//") + 2);
        httplib::Client client(transfer.url.substr(0, pathStart));
        client.set_url_encode(false);
        const std::string path = transfer.url.substr(pathStart);
        const httplib::Result reply =
            transfer.form ? client.Post(path, Http::encode(*transfer.form), "application/x-www-form-urlencoded")
                          : client.Get(path);
        if (reply) transfer.text = reply->body;
        if (reply) transfer.status = reply->status;
        if (!reply) transfer.error = httplib::to_string(reply.error());
        transfer.unsent = !reply && reply.error() == httplib::Error::Connection;
        if (reply && reply->status != 200) transfer.error = std::to_string(reply->status) + " " + reply->body;
        transfer.done = true;
    }
};

/// A world with the phone, a request host and a registered player, on a game server of its own in memory.
class LiveServerTest : public WorldTest {
protected:
    LiveServerTest() {
        Http::serverAddress = server->url();
        Device::install();
        World::add<Quill::JsonManager>();
        registerPlayer();
    }

    /// Steps frames until no request is left.
    void settle() {
        do {
            network.deliver();
            step(2);
        } while (!network.waiting.empty());
    }

    /// Makes a new user the player, and gives their id.
    std::string registerPlayer() {
        using namespace Quill::WebService;
        Service::UserRegister([](const User* user) {
            Utility::setGenerateId(user ? user->generateId : "");
            Utility::setSecret(user ? user->secret : "");
        });
        settle();
        network.finished.clear();
        return Utility::GenerateId();
    }

    HttpHost network;
    /// Reset it to take the server down.
    std::unique_ptr<LocalServer> server = std::make_unique<LocalServer>(
        LocalServer::Options{.assetsFolder = Files::asset(""), .clock = [this] { return network.sentAt.load(); }});
};
