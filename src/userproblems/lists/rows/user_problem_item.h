#pragma once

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
    using PostItem::PostItem;

    /// The view sends "inSight" as the row scrolls in and out.
    void receive(std::string_view event, const nlohmann::json& value) override;

    /// It is in sight and has a comment left to preview.
    bool awaitsPreview() const { return inSight && std::ssize(commentLooked) < previewCount(); }
    /// The comments not previewed yet, counted from the newest.
    std::vector<int> GetCommentLooked() const;
    void CommentLooked(int num, bool value);

    AnimComment animComment{*this};

private:
    int previewCount() const;

    std::set<int> commentLooked;
    bool inSight = false;
};
