#include <gtest/gtest.h>

#include "server/wire/own_storage.h"

namespace {

/// A reply of the game's own server that its storage refused says how, and the player is told that, not the network:
/// a full disk, a folder that cannot be written, or a disk that failed the write. Another server's reply, or one of
/// another kind, says nothing of the device's storage.
TEST(OwnStorage, AStorageFaultIsToldAsWhatTheReplySays) {
    struct Case {
        const char* name;
        bool own;
        int status;
        std::string text;
        Wire::OwnStorage storage;
    };
    using enum Wire::OwnStorage;
    const Case cases[]{
        {"Full", true, 507, "storage is full: server.sqlite", Full},
        {"NotWritable", true, 507, "storage cannot be written: server.sqlite", NotWritable},
        {"Failing", true, 507, "storage is failing: disk I/O error", Failing},
        {"AnotherServers", false, 507, "storage is failing: disk I/O error", Sound},
        {"AnotherFault", true, 500, "server fault: disk I/O error", Sound},
    };
    Http::serverAddress = "http://127.0.0.1:8080";
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Http::serverIsOwn = test.own;
        const Http::Transfer transfer{
            .url = Http::serverAddress + "/Marrowgate/history", .done = true, .status = test.status, .text = test.text};
        EXPECT_EQ(Wire::ownStorageOf(transfer), test.storage);
    }
    Http::serverIsOwn = false;
    Http::serverAddress.clear();
}

}  // namespace
