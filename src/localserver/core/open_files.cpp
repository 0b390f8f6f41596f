#include "localserver/core/open_files.h"

#include <sys/resource.h>

#include <algorithm>

namespace Backend {
namespace {

/// Files that the process keeps for other things than connections: the database, its journal, standard streams.
constexpr rlim_t SpareFiles = 64;

}  // namespace

std::size_t raiseOpenFileLimit() {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0) return 0;
    if (files.rlim_cur != files.rlim_max) {
        const rlimit raised{.rlim_cur = files.rlim_max, .rlim_max = files.rlim_max};
        if (setrlimit(RLIMIT_NOFILE, &raised) == 0) files = raised;
    }
    return files.rlim_cur == RLIM_INFINITY ? 0 : std::size_t(files.rlim_cur);
}

std::size_t openConnectionsWithin(std::size_t wanted) {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur == RLIM_INFINITY) return wanted;
    return std::clamp<rlim_t>(files.rlim_cur - std::min(files.rlim_cur, SpareFiles), 1, wanted);
}

}  // namespace Backend
