/*
 * Adds computer players to the running scene and configures them. The player type decides the
 * class, the factory's own fields are handed to the new object, and `Init` comes last, so a field
 * changed later does not reach a player made before.
 */
#include "engine/ai/ai_factory.h"

#include "engine/ai/ai2.h"
#include "engine/ai/random_ai.h"
#include "engine/mate/checkmate_ai.h"
#include "runtime/log.h"
#include "runtime/world.h"

AIBase* AIFactory::Create(PlayerType playerType, int turn) {
    Debug::Log("turn: " + std::to_string(turn) + ", type: " + playerTypeName(playerType));
    AIBase& player = addPlayer(playerType);
    // A type without a search level starts at level 0.
    player.Init(searchLevelOf(playerType).value_or(0), turn);
    return &player;
}

AI1* AIFactory::GetSituationAI() {
    AI1& evaluator = World::add<AI1>();
    evaluator.inputFileKP = inputFileKP;
    evaluator.Init(0, 0);
    return &evaluator;
}

AIBase& AIFactory::addPlayer(PlayerType playerType) const {
    if (searchLevelOf(playerType)) {
        AI2& searcher = World::add<AI2>();
        searcher.inputFileKP = inputFileKP;
        return searcher;
    }
    if (playerType == PlayerType::CheckmateCpu) {
        CheckmateAI& defender = World::add<CheckmateAI>();
        // An unset horizon leaves the defender's own in place, whereas the node budget is
        // overwritten even when it is none.
        if (defenderDepthMax) defender.depthMax = *defenderDepthMax;
        defender.nodeBudget = defenderNodeBudget;
        return defender;
    }
    if (playerType != PlayerType::Cpu0) SystemLog::write("Error: AIレベルが範囲外");
    return World::add<RandomAI>();
}
