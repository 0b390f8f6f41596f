/*
 * Restores the statics of the play code before each test, among them the kifuData and id that
 * KifuPlay and JosekiLearn each hold separately.
 */
#pragma once

#include "play/board/game_move_controller.h"
#include "play/game/game_controller.h"
#include "play/lessons/joseki_learn.h"
#include "play/replay/kifu_play.h"
#include "tests/support/fresh_statics_ads.h"

inline const FreshStatics::Layer freshPlay{[] {
    FreshStatics::reset(GameMoveController::CPUvsCPUMode, GameMoveController::CPULevel1, GameMoveController::CPULevel2,
                        GameController::SkipMode, KifuPlay::kifuData, KifuPlay::id, JosekiLearn::kifuData,
                        JosekiLearn::id);
}};
