#pragma once

#include "engine/ai/ai2.h"
#include "engine/ai/neighbor_holder.h"
#include "runtime/weak.h"

/// An `AI2` whose candidates, at every node, are the moves recorded for that very position, where there are any.
class AI3 : public AI2 {
protected:
    void Configure(int aiLevel) override;
    bool CalculateNeighbors(int sengo, const Kyokumen& k, TeBuffer& teBuf, int& teNum, int wanted) override;
    bool ordersEveryNode() const override { return false; }

private:
    Weak<NeighborHolder> neighborHolder;
};
