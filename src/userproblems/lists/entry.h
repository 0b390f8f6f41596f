#pragma once

#include "userproblems/lists/problem_screen.h"

/// The ways into the posted problems, for other screens. It brings the button to the hub.
class OpenUsrePostScane : public Component {
public:
    /// Opens the editor on a new problem.
    static void EditScane();
    static void EditHubScane();
    static void NewUserProblemScane();

private:
    Button hub{*this, "EditHubScane", EditHubScane};
};

/// Shows while the newest problem is not the one that the player last saw on the hub.
class TitleNewMark : public Component {
protected:
    void onStart() override;

private:
    Panel newMark{*this, "newMark", hidden};
};

/// The goods that the player's problems have gained since the player last opened their page.
class GoodBadge : public Panel {
public:
    explicit GoodBadge(Bindable& owner) : Panel(owner, "goodIcon", hidden) {}

    void count(const QB::UserProblemJson& ownProblems);

private:
    Label goodIconText{*this, "goodIconText"};
};

/// That badge, for a screen that does not fetch the player's problems itself.
class MyPageIcon : public Component {
protected:
    void onStart() override;

private:
    GoodBadge goodIcon{*this};
};

/// Adds the title menu's button, its two badges and the ban check.
void addTitlePostedProblems();
