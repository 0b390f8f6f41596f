#pragma once

#include "runtime/world.h"

/// The scene's component of that type. It is made when first asked for, so that no board scene can lack it.
template <class T>
T& sceneService() {
    T* existing = World::find<T>();
    return existing ? *existing : World::add<T>();
}
