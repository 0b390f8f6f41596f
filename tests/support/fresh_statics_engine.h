#pragma once

#include "engine/core/modes.h"
#include "engine/mate/search_slice.h"
#include "tests/support/fresh_statics_runtime.h"

inline const FreshStatics::Layer freshEngine{[] { FreshStatics::reset(boardModes, SearchSlice::clock); }};
