#pragma once

#include <functional>

#include "runtime/ui/list.h"
#include "server/userproblems/user_problem_manager.h"

/// A list whose rows come from the server. Of several requests under way, only the latest is heard.
template <class Row, class Reply = QB::UserProblemJson>
class FetchedList : public List<Row> {
public:
    using Success = QB::Json::Success<Reply>;
    using Request = std::function<void(Success success, Action failure)>;

    /// `request` calls the service with the two callbacks, and `build` adds the rows of a reply.
    FetchedList(Bindable& owner, std::string name, Request request, Success build)
        : List<Row>(owner, std::move(name)), request_(std::move(request)), build_(std::move(build)) {}

    /// Drops the rows and asks for them anew.
    void load() {
        this->clear();
        this->status = ListBase::Status::Loading;
        connetion = std::make_unique<Trackable>();
        request_(connetion->guarded([this](const Reply& reply) { accept(reply); }),
                 connetion->guarded([this] { fail(); }));
    }

    /// Notes that the rows are not the server's, so that `Reload` asks again.
    void fail() {
        this->status = ListBase::Status::Failed;
        onFailed();
    }

    /// Repeats the load if it failed.
    void Reload() {
        if (this->status == ListBase::Status::Failed) load();
    }

    Event<> onFailed;

private:
    void accept(const Reply& reply) {
        this->status = ListBase::Status::Ready;
        build_(reply);
    }

    Request request_;
    Success build_;
    /// Stands for the latest request; replacing it silences the one before.
    std::unique_ptr<Trackable> connetion;
};

/// The records of a page, and how many rows one reply may make.
inline constexpr int ListMax = 100;
inline constexpr int rowsPerReply = ListMax + 1;
