#pragma once

#include "runtime/component.h"
#include "shell/scene_name.h"
#include "userproblems/fetched_list.h"
#include "util/ui/dismiss_button.h"

using Problems = std::vector<QB::UserProblemDto>;
using ProblemsCallback = QB::Json::Success<QB::UserProblemJson>;

/// What the screens that list posted problems share: the way back, the way into a problem, and the dialog that offers
/// to repeat a failed load.
class ProblemScreen : public Component {
public:
    /// Opens the problem for solving, which returns to this screen.
    void ItemPush(const QB::UserProblemDto& data) const;
    /// Repeats the loads that failed.
    void Reload();

protected:
    /// The button `backName` and the back key lead to `parent`.
    ProblemScreen(SceneName scene, std::string backName, SceneName parent);

    void onStart() override;

    /// Loads the list for the first time; from now on its failures show the error dialog.
    template <class List>
    void startLoading(List& list) {
        list.onFailed += [this] { errorDialog.show(); };
        onReload += [&list] { list.Reload(); };
        list.load();
    }

    /// What a tap on the problem's row does.
    Action solving(const QB::UserProblemDto& problem) const {
        return [this, problem] { ItemPush(problem); };
    }

private:
    SceneName scene_;
    Event<> onReload;
    Button back;
    Dialog errorDialog{*this, "errorDialog", "posted/ConnectionError.qml"};
    Button reload{errorDialog, "Reload", [this] { Reload(); }};
    DismissButton close{errorDialog};
};

/// The player's own problems, drafts included, oldest first.
void requestOwnProblems(ProblemsCallback success, Action failure = {});
/// A page of the newest problems, without those of the posters whom the player has hidden.
void requestNewestProblems(int page, ProblemsCallback success, Action failure);

int totalGoods(const Problems& problems);

/// A poster's problems and their goods, as the server counts them where its list holds only the newest; else those of
/// the list, and the goods of `counted`.
std::size_t postCount(const QB::UserProblemJson& reply);
int goodTotal(const QB::UserProblemJson& reply, const Problems& counted);
