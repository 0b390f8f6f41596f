#pragma once

#include <string>

#include "localserver/core/owned_file.h"

namespace Backend {

/// A socket that listens on `host`; port 0 takes any free one. Throws std::runtime_error, with the system's reason,
/// when no address of `host` can be bound; no socket is left open then.
OwnedFile listeningSocket(const std::string& host, int port);

/// The port that `socket` is bound to, or -1.
int portOf(int socket);

}  // namespace Backend
