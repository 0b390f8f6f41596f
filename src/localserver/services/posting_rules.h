#pragma once

#include <string>

#include "localserver/core/call.h"

namespace Backend {

/// The sender of a post or a comment. Refuses one who is unregistered or banned.
std::string permittedAuthor(const Call& call);

/// The problem id in `field`. Refuses the request when that problem does not exist or has been deleted.
int liveProblem(const Call& call, const std::string& field);

}  // namespace Backend
