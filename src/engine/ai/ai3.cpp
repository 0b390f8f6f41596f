/*
 * Gives the search a position's recorded moves, or `AI2`'s ranking where there are none.
 */
#include "engine/ai/ai3.h"

void AI3::Configure(int aiLevel) {
    AI2::Configure(aiLevel);
    neighborHolder = rebuiltNeighborHolder(boardSize);
}

bool AI3::CalculateNeighbors(int sengo, const Kyokumen& k, TeBuffer& teBuf, int& teNum, int wanted) {
    teNum = 0;
    if (neighborHolder) {
        for (const Te& te : neighborHolder->legalNeighbors(k, sengo)) {
            // Keeps the holder's order, unscored, so moves past the first `wanted` are dropped.
            if (teNum < wanted) teBuf[teNum++] = te;
        }
    }
    return teNum > 0 || AI2::CalculateNeighbors(sengo, k, teBuf, teNum, wanted);
}
