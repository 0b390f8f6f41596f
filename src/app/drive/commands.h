#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "app/drive/driver.h"

/// Carries out one line of the driver's language (docs/screens.md) and gives its answer.
nlohmann::json runCommand(Driver& driver, const std::string& line);
