#pragma once

#include <filesystem>

#include "localserver/core/router.h"

namespace Backend {

/// Every operation that the server answers.
Routes allRoutes(const std::filesystem::path& assetsFolder);

}  // namespace Backend
