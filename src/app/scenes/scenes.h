#pragma once

#include <vector>

#include "runtime/world.h"

using Scenes = std::vector<SceneDefinition>;

/// Every scene, each with the components that all of them need. The first is the one the game starts with.
Scenes allScenes();

/// Start-up, the title menu, the stage list, help.
Scenes menuScenes();
Scenes settingScenes();
/// The built-in problems.
Scenes problemScenes();
/// Games against the computer, their review and the win record.
Scenes gameScenes();
/// Stored records and lessons.
Scenes replayScenes();
Scenes editorScenes();
/// Other players' problems and their lists.
Scenes postedScenes();
/// Reached only with `--scene`.
Scenes developmentScenes();
