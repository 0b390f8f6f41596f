#pragma once

#include "engine/core/zobrist_keys.h"
#include "runtime/singleton.h"

/// The scene's position keys. Code that runs outside a scene holds a `ZobristKeys` of its own, which gives the same.
class ZobristHashKeyGen : public SingletonActor<ZobristHashKeyGen>, public ZobristKeys {};
