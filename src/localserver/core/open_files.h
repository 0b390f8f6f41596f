#pragma once

#include <cstddef>

namespace Backend {

/// Raises what the process may open to the most that the system lets it, since the default of many systems (1,024)
/// is far fewer connections than a shared server keeps. Gives how many files it may open now, or 0 for no limit.
std::size_t raiseOpenFileLimit();

/// How many connections may be open, given that as many as `wanted` are: fewer when the process may not open that
/// many files and some to spare.
std::size_t openConnectionsWithin(std::size_t wanted);

}  // namespace Backend
