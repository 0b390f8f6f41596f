#pragma once

#include "runtime/component.h"
#include "server/ranking/ranking_counters.h"

class RankingManager : public Component, public RankingCounters {};
