#pragma once

#include <optional>
#include <string>
#include <vector>

#include "server/requests/json_controller.h"
#include "server/wire/secret.h"
#include "tests/support/live_server_test.h"

/// Waits for the replies of a live server.
class RoundTripTest : public LiveServerTest {
protected:
    /// `ask` makes a request of the older layer with the result callback it is given.
    template <class Reply, class Ask>
    Reply replyTo(Ask ask) {
        std::optional<Reply> kept;
        ask([&kept](const Reply* reply) {
            if (reply) kept = *reply;
        });
        return awaited(kept);
    }

    /// The same for the newer layer and its success callback.
    template <class Reply, class Ask>
    Reply successOf(Ask ask) {
        std::optional<Reply> kept;
        ask([&kept](const Reply& reply) { kept = reply; });
        return awaited(kept);
    }

    /// Without the player's secret, which has a test of its own.
    std::vector<std::string> sentForms() const {
        std::vector<std::string> forms;
        for (const Http::Transfer& transfer : network.finished) {
            Http::Form form = transfer.form.value_or(Http::Form());
            std::erase_if(form, [](const Http::Field& field) { return field.name == Wire::SecretField; });
            forms.push_back(Http::encode(form));
        }
        return forms;
    }

    /// Covers the requests whose replies nobody reads.
    void expectAllAccepted() const {
        for (const Http::Transfer& transfer : network.finished) {
            ASSERT_EQ(transfer.error, "") << transfer.url;
            EXPECT_EQ(nlohmann::json::parse(transfer.text).value("error", ""), "") << transfer.url;
        }
    }

private:
    template <class Reply>
    Reply awaited(const std::optional<Reply>& kept) {
        settle();
        if (!kept) ADD_FAILURE() << network.finished.back().url << " gave " << network.finished.back().text;
        return kept.value_or(Reply());
    }
};
