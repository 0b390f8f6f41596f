#pragma once

#include "ads/mediation/ad_kinds.h"
#include "util/scene/parts.h"

namespace Quill::Android::Ad {

/// Where `camera` shows `target`, whose scale is its size. All 0 when either is missing.
AdKinds::Square squareOnScreen(const Entity* target, const Camera* camera);

}  // namespace Quill::Android::Ad
