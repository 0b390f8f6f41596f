/*
 * Puts currentDifficulty back to its starting value before each test.
 */
#pragma once

#include "catalogue/difficulty.h"
#include "tests/support/fresh_statics_engine.h"

inline const FreshStatics::Layer freshCatalogue{[] { FreshStatics::reset(currentDifficulty); }};
