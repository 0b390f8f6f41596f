#pragma once

#include <memory>
#include <set>

#include "userproblems/lists/rows/post_item.h"

/// The start of a comment, which floats over a row for a moment.
class AnimComment : public Animator {
public:
    explicit AnimComment(Bindable& owner) : Animator(owner, "animComment", hidden) {}

    void SetInfo(const std::string& text);
    void DestroySelf() { hide(); }

private:
    Label comment{*this, "comment"};
};

/// A row of the new-problem list, which previews each of its comments once.
class UserProblemItem : public PostItem {
public:
    /// The comments previewed so far. The page keeps them, because a tag search makes its rows anew.
    using Previewed = std::shared_ptr<std::set<int>>;

    UserProblemItem(Bindable& owner, QB::UserProblemDto problem, Action push, Previewed previewed)
        : PostItem(owner, std::move(problem), std::move(push)), commentLooked(std::move(previewed)) {}

    /// The view sends "inSight" as the row scrolls in and out.
    void receive(std::string_view event, const nlohmann::json& value) override;

    /// It is in sight and has a comment left to preview.
    bool awaitsPreview() const { return inSight && std::ssize(*commentLooked) < previewCount(); }
    /// The comments not previewed yet, counted from the newest.
    std::vector<int> GetCommentLooked() const;
    void CommentLooked(int num, bool value);

    AnimComment animComment{*this};

private:
    int previewCount() const;

    Previewed commentLooked;
    bool inSight = false;
};
