#pragma once

#include <vector>

#include "runtime/recovery.h"

/// Which findings the store keeps in its file until the player has been told of them, so that a start cut short before
/// then leaves them to the next.
namespace Untold {

/// Whether the store keeps the finding. One of the player's own settings file is not kept: the game never writes that
/// file, so every start finds it again.
bool kept(const Recovery::Finding& finding);

/// The findings to keep: those reported and not yet told, then `also`, each once, as many as are kept.
std::vector<Recovery::Finding> toKeep(const std::vector<Recovery::Finding>& also = {});

}  // namespace Untold
