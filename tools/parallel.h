#pragma once

#include <functional>
#include <string_view>

/// Calls `work` once with each index below `count`, on all cores and in no fixed order. A job that runs for more than
/// a few seconds shows its progress on standard error under `label`. An exception ends the job and is thrown on.
void parallelFor(int count, std::string_view label, const std::function<void(int index)>& work);
