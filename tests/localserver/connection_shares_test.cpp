/*
 * Checks how the server shares out what one process has: how much a single read takes from a
 * connection, how many connections may be open, and what happens when files run short. The tests
 * on files lower the soft limit of the test process itself and put back the limits they found, so
 * they must not run side by side in one process.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "localserver/core/connections.h"
#include "localserver/core/http_listener.h"
#include "localserver/core/open_files.h"

using Backend::openConnectionsWithin;
using Backend::receiveSome;

namespace {

TEST(ConnectionShares, AReadTakesNoMoreThanItMayOfWhatHasCome) {
    int ends[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0, ends), 0);
    // The socket does not block, so send would take only what fits; the larger buffer is asked for
    // so that all 150,000 bytes go in at once, as the assertion on send requires.
    const int buffer = 1 << 20;
    setsockopt(ends[0], SOL_SOCKET, SO_SNDBUF, &buffer, sizeof buffer);
    const std::string sent(150'000, 'x');
    ASSERT_EQ(send(ends[0], sent.data(), sent.size(), 0), ssize_t(sent.size()));

    std::size_t taken = 0;
    EXPECT_TRUE(receiveSome(ends[1], 40'000, [&](std::string_view piece) {
        taken += piece.size();
        return true;
    }));
    EXPECT_EQ(taken, 40'000);
    EXPECT_TRUE(receiveSome(ends[1], 1'000'000, [&](std::string_view piece) {
        taken += piece.size();
        // Returning false ends the read early. 40,000 bytes are taken already, so pieces come
        // until the total reaches 60,000, and the bound of 80,000 below leaves the last piece room
        // to overshoot.
        return taken < 60'000;
    })) << "until the taker has enough";
    EXPECT_LT(taken, 80'000);
    EXPECT_TRUE(receiveSome(ends[1], 1'000'000, [&](std::string_view piece) {
        taken += piece.size();
        return true;
    })) << "all that has come, and the sender may send more";
    EXPECT_EQ(taken, sent.size());

    close(ends[0]);
    EXPECT_FALSE(receiveSome(ends[1], 1'000, [](std::string_view) { return true; })) << "the sender has closed";
    close(ends[1]);
}

TEST(ConnectionShares, OpenConnectionsLeaveFilesToSpareOfThoseThatTheProcessMayOpen) {
    rlimit files{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &files), 0);
    struct Case {
        rlim_t mayOpen;
        std::size_t wanted;
        std::size_t open;
    };
    // 64 files are kept back: 1024 leaves 960 and 100 leaves 36. A smaller wish, such as 500, is
    // granted as it is, and with 50 files, fewer than are kept back, one connection is still
    // allowed.
    for (const Case& test :
         std::vector<Case>{{1024, 10'000, 960}, {1024, 500, 500}, {100, 10'000, 36}, {50, 10'000, 1}}) {
        // Only the soft limit is lowered: a process without special rights could not raise its
        // hard limit again.
        const rlimit lowered{.rlim_cur = test.mayOpen, .rlim_max = files.rlim_max};
        ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &lowered), 0);
        EXPECT_EQ(openConnectionsWithin(test.wanted), test.open) << test.mayOpen << " files, " << test.wanted;
    }
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &files), 0);
}

}  // namespace

namespace {

std::size_t openFiles() {
    // Listing the folder opens a file too, which adds the same to both counts that are compared.
    return std::size_t(std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}));
}

TEST(ConnectionShares, AListenerShortOfFilesSaysWhyAndLeavesNothingOpenOrRunning) {
    rlimit files{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &files), 0);
    // dup gives the lowest free number, and the limit bounds numbers rather than how many are
    // open. If free is 5, a limit of 5 + 2 lets only 5 and 6 be opened.
    const int free = dup(0);
    close(free);
    const std::size_t before = openFiles();
    int refused = 0;
    for (const int more : {0, 1, 2, 3}) {
        const rlimit lowered{.rlim_cur = rlim_t(free + more), .rlim_max = files.rlim_max};
        ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &lowered), 0);
        try {
            const Backend::HttpListener listener("127.0.0.1", 0, {},
                                                 [](const Backend::HttpRequest&) { return Backend::HttpReply{}; });
        } catch (const std::runtime_error& fault) {
            ++refused;
            EXPECT_NE(std::string(fault.what()).find(std::strerror(EMFILE)), std::string::npos) << fault.what();
        }
        // Restored before counting, as openFiles needs a file of its own, which a limit of free +
        // 0 would deny it.
        ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &files), 0);
        EXPECT_EQ(openFiles(), before) << more << " files to spare";
    }
    EXPECT_GE(refused, 3);
}

TEST(ConnectionShares, StartingRaisesWhatTheProcessMayOpenToTheMostThatTheSystemLetsIt) {
    rlimit files{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &files), 0);
    ASSERT_GT(files.rlim_max, 64U);
    const rlimit lowered{.rlim_cur = 64, .rlim_max = files.rlim_max};
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &lowered), 0);
    const std::size_t granted = Backend::raiseOpenFileLimit();
    rlimit raised{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &raised), 0);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &files), 0);
    EXPECT_EQ(raised.rlim_cur, files.rlim_max);
    // An unlimited hard limit is reported as 0.
    EXPECT_EQ(granted, files.rlim_max == RLIM_INFINITY ? 0 : files.rlim_max);
}

}  // namespace
