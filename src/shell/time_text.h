#pragma once

#include <string>

/// Seconds, cut to whole ones, as "04:07", or as "01:04:07" from one hour on. A `result` is at least one second.
std::string GetTimeString(float time, bool result = false);
