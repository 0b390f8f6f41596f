#pragma once

#include "shell/scene_changer.h"
#include "userproblems/handover.h"
#include "userproblems/lists/entry.h"
#include "userproblems/lists/rows/post_item.h"

/// The front page of the posted problems: a few of the newest, a few of the player's own, and the ways to the rest.
class EditHubManager : public ProblemScreen, public HubHandover {
public:
    /// The rows of each list.
    static constexpr int ListMax = 5;

    EditHubManager();

    static void MyPageScane() { SceneChanger::SceneChangeStart(SceneName::MyPage); }
    static void UserProblemRanking() { SceneChanger::SceneChangeStart(SceneName::UserProblemRanking); }
    static void EditHelpScane() { EditorHandover::openTutorial(SceneName::EditHub); }
    static void ItemEdit(const QB::UserProblemDto& data) { EditorHandover::open(data, SceneName::EditHub); }
    static void OtherPush(const QB::UserProblemDto& data) { OtherPageHandover::open(data); }
    /// Fetches the newest problems again.
    void ListUpdate() { newProblemItemList.load(); }

protected:
    void onWake() override;
    void onStart() override;

private:
    void showOwn(const QB::UserProblemJson& reply);
    void showNewest(const Problems& problems);

    FetchedList<PostItem> postItemList;
    FetchedList<PostItem> newProblemItemList;
    GoodBadge goodIcon{*this};
    NgUserDialog ngUserDialog{*this, [this] { ListUpdate(); }};

    Panel banNotice{*this, "banNotice"};
    Panel composing{*this, "composing"};
    Button compose{composing, "EditScane", OpenUsrePostScane::EditScane};
    Button tutorial{composing, "EditHelpScane", EditHelpScane};
    Button newest{*this, "NewUserProblemScane", OpenUsrePostScane::NewUserProblemScane};
    Button ranking{*this, "UserProblemRanking", UserProblemRanking};
    Button myPage{*this, "MyPageScane", MyPageScane};
};
