#pragma once

#include "userproblems/lists/problem_screen.h"
#include "userproblems/lists/rows/user_problem_item.h"
#include "userproblems/tags/default_list.h"

/// The newest problems, a page at a time. The page in hand can be narrowed down by tags.
class NewUserProblemManager : public ProblemScreen {
public:
    /// Whether a problem needs all of the tags searched for, or one.
    enum SaerchMode { AND, OR };

    /// Both texts are tag texts. The empty search matches everything.
    static bool matches(std::string_view tag, std::string_view search, SaerchMode mode);

    NewUserProblemManager();

    /// Fetches the current page.
    void ListUpdate();
    void NextProblem() { turnTo(nowPage + 1); }
    void ProvProblem();
    void ResetPageProblem() { turnTo(0); }

    void TagSearchList();
    /// Switches the mode for the next search.
    void ChangeSaerchMode();

    /// For developers: opens a fixed position.
    void DebugUserProblemGame() const;

protected:
    void onStart() override;

private:
    struct Entry {
        QB::UserProblemDto problem;
        UserProblemItem::Previewed previewed = std::make_shared<std::set<int>>();
    };

    void turnTo(int page);
    void showPage(const Problems& problems);
    void showMatching(std::string_view search);
    void writeSaerchMode();

    int nowPage = 0;
    std::vector<Entry> page_;
    SaerchMode saerchMode = OR;
    RoutineHandle corComment;

    FetchedList<UserProblemItem> userProblemItemList;
    NgUserDialog ngUserDialog{*this, [this] { ListUpdate(); }};
    Button myPage;

    Button nextButton{*this, "NextProblem", [this] { NextProblem(); }, hidden};
    Panel pager{*this, "pager", hidden};
    Label pageText{pager, "pageText"};
    Button previous{pager, "ProvProblem", [this] { ProvProblem(); }};
    Button first{pager, "ResetPageProblem", [this] { ResetPageProblem(); }};

    Label targetTagText{*this, "targetTagText"};
    DefaultList tagChooser{*this, "tagChooser", targetTagText.text};
    Button chooseTags{*this, "ChooseTags", [this] { tagChooser.show(); }};
    Button changeMode{*this, "ChangeSaerchMode", [this] { ChangeSaerchMode(); }};
    Label saerchModeText{*this, "saerchModeText"};
    Button searchButton{*this, "TagSearchList", [this] { TagSearchList(); }};

    Panel debugObj{*this, "debugObj", hidden};
    Button debugGame{debugObj, "DebugUserProblemGame", [this] { DebugUserProblemGame(); }};
};
