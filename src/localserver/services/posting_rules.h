#pragma once

#include <string>

#include "localserver/core/call.h"

namespace Backend {

/// The sender of a post or a comment. Refuses one who is unregistered or banned.
std::string permittedAuthor(const Call& call);

/// The problem id in `field`. Refuses the request when that problem does not exist, has been deleted, or is a draft
/// and `viewer` is not its poster: to anyone else a draft is not there.
int liveProblem(const Call& call, const std::string& field, const std::string& viewer);

}  // namespace Backend
