/*
 * Names the static variables of the shell's classes to FreshStatics::reset, in one callable held
 * by a layer object that exists as soon as a test program includes the header.
 */
#pragma once

#include "shell/global.h"
#include "shell/handover.h"
#include "shell/language.h"
#include "shell/localize_data.h"
#include "shell/save_data.h"
#include "shell/scene_changer.h"
#include "tests/support/fresh_statics_catalogue.h"
#include "tests/support/fresh_statics_platform.h"

/* Being inline, this is one object for the whole program, however many files include the header. A
   new shell static has to join one of these calls to be reset with the rest. */
inline const FreshStatics::Layer freshShell{[] {
    FreshStatics::reset(ProblemHandover::tumeshogiData, ProblemHandover::kifuData, ProblemHandover::StageNumber,
                        ProblemHandover::Tutorial, ProblemHandover::RandomModeFlg,
                        ProblemHandover::RandomModeClearCount, ProblemHandover::RandomModePlayCount,
                        ProblemHandover::RandomModeTimeMax, ProblemHandover::RandomModeTimer,
                        ProblemHandover::IsAdPlayinTsumeShogi);
    FreshStatics::reset(GameHandover::DataNotSend, ReviewHandover::kifuData, ReviewHandover::kifuStartTurn,
                        ReviewHandover::gameSituationLog);
    FreshStatics::reset(Language::NowLanguage, Language::KomaLanguage, LocalizeData::LanguageType, Global::theme,
                        SaveData::MarketUpdateFlg, SceneChanger::FadeOffFlg, SceneChanger::oldScaneName);
}};
