#pragma once

#include <string>

/// The screens of the app. A value is not the index of its scene.
enum class SceneName {
    Title,
    NormalTikyokuSetup,
    NormalGame,
    GuidanceTikyokuSetUp,
    GuidanceGame,
    Setting,
    Record,
    KifuPlay,
    KifuplaySetUp,
    Help,
    TumeshogiSetUp,
    TumeshogiGame,
    StageSelect,
    KifuPlaySetUpDevelopMode,
    JosekiLearn,
    JosekiLearnSetUp,
    KansouGame,
    Edit,
    EditHub,
    UserProblemGame,
    NewUserProblem,
    MyPage,
    OtherPage,
    EditTestMode,
    EditHelp,
    UserProblemRanking,
};

/// The name under which the scene is loaded.
std::string toString(SceneName scene);
