#pragma once

#include "engine/ai/kp.h"

/// Makes a king that has not castled pay a little for every piece on the board, so the charge fades as pieces are
/// traded. Fitted weights alone keep the king at home: the fixed gold weights reward its start square so well that a
/// short search never gets past the first step away from it.
void chargeKingExposure(KpTable& table);

/// Gives back the weights as they were fitted, but for any that the charge took to the end of the range.
void refundKingExposure(KpTable& table);
