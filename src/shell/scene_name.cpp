/*
 * Turns a `SceneName` into its text by using the enumerator's value as an index, so the table must
 * keep the order of the enum.
 */
#include "shell/scene_name.h"

#include <array>

std::string toString(SceneName scene) {
    static constexpr std::array names{
        "Title",          "NormalTikyokuSetup",
        "NormalGame",     "GuidanceTikyokuSetUp",
        "GuidanceGame",   "Setting",
        "Record",         "KifuPlay",
        "KifuplaySetUp",  "Help",
        "TumeshogiSetUp", "TumeshogiGame",
        "StageSelect",    "KifuPlaySetUpDevelopMode",
        "JosekiLearn",    "JosekiLearnSetUp",
        "KansouGame",     "Edit",
        "EditHub",        "UserProblemGame",
        "NewUserProblem", "MyPage",
        "OtherPage",      "EditTestMode",
        "EditHelp",       "UserProblemRanking",
    };
    // The last enumerator is 25, so 26 names are needed. This catches a missing name but not two
    // that are swapped, and holds only while `UserProblemRanking` stays last.
    static_assert(names.size() == static_cast<std::size_t>(SceneName::UserProblemRanking) + 1);
    return names.at(static_cast<std::size_t>(scene));
}
