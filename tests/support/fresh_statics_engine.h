/*
 * Puts boardModes back to its starting value before each test.
 */
#pragma once

#include "engine/core/modes.h"
#include "tests/support/fresh_statics_runtime.h"

inline const FreshStatics::Layer freshEngine{[] { FreshStatics::reset(boardModes); }};
