#pragma once

#include <map>
#include <string>

#include "localserver/core/router.h"

namespace Backend {

/// By path, the bounds of every field that an operation stores: what the game's own fields and rules let it send.
/// A request beyond one is refused and stores nothing. docs/server.md lists them.
const std::map<std::string, FieldBounds>& fieldBounds();

/// Gives each route its bounds. Throws std::logic_error for the bounds of a path that no route has.
void boundFields(Routes& routes);

}  // namespace Backend
