/*
 * Pairs six scene names with a QML file and a single component each. The lambdas put off the add
 * until the scene is built, so making this list creates no component; their braces also drop what
 * add returns, which a builder has no use for.
 */
#include "app/scenes/scenes.h"
#include "userproblems/lists/edit_hub_manager.h"
#include "userproblems/lists/my_page_manager.h"
#include "userproblems/lists/new_user_problem_manager.h"
#include "userproblems/lists/other_page_manager.h"
#include "userproblems/lists/user_problem_ranking.h"
#include "userproblems/solve/user_problem_game_controller.h"

Scenes postedScenes() {
    return {
        {"EditHub", "scenes/EditHub.qml", [] { World::add<EditHubManager>(); }},
        {"NewUserProblem", "scenes/NewUserProblem.qml", [] { World::add<NewUserProblemManager>(); }},
        {"MyPage", "scenes/MyPage.qml", [] { World::add<MyPageManager>(); }},
        {"OtherPage", "scenes/OtherPage.qml", [] { World::add<OtherPageManager>(); }},
        {"UserProblemRanking", "scenes/UserProblemRanking.qml", [] { World::add<UserProblemRanking>(); }},
        {"UserProblemGame", "scenes/UserProblemGame.qml", [] { World::add<UserProblemGameController>(); }},
    };
}
