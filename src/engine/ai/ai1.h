#pragma once

#include <optional>
#include <span>
#include <string>

#include "engine/ai/ai_base.h"
#include "engine/ai/capture_exchange.h"
#include "engine/ai/evaluation.h"
#include "engine/ai/kp.h"
#include "engine/ai/parameter_file_handler.h"

/// The evaluation, and a full-width alpha-beta player that searches one root move a frame.
class AI1 : public AIBase, public CaptureExchange {
public:
    /// The score of `k` for `sengo`, in `game` (none: a game past its opening). Up to the game's tenth move each call
    /// adds its own random noise.
    int Evaluate(int sengo, const Kyokumen& k, const GameTurnSource* game = nullptr) const;
    /// The two terms of the score, for side 0.
    int EvaluateKomawari(const Kyokumen& k) const { return materialScore(k); }
    int EvaluateLayout(const Kyokumen& k) const { return layoutScore(k, *KP); }

    int GetDepthMax() const { return depthMax; }

    /// Replaces the weights that `Init` chose. They must outlive the player.
    void useWeights(const KpTable& weights) { KP = &weights; }

    /// Read by `Init`: an empty text makes the player count material alone.
    std::string inputFileKP{shippedWeightsInput};
    int depthMax = 5;
    int evaluationNoise = 0;  ///< The half-width of the opening noise.

protected:
    void Configure(int aiLevel) override;
    RoutineOf<Choice> DetermineMove() override;

    /// The root: the best move of `k` with its value. Ties go to the earlier move.
    virtual RoutineOf<Choice> AlphaBeta(int sengo, int depthMax, int alpha, int beta, Kyokumen& k);
    /// Fail-soft negamax at ply `depth`, which is 1 just below the root.
    virtual int AlphaBetaNonRoot(int sengo, int depth, int depthMax, int alpha, int beta, Kyokumen& k);

    /// The best value among `moves` of the node at ply `depth`. Fills in `capure` of those it tries.
    int searchMoves(std::span<Te> moves, int sengo, int depth, int depthMax, int alpha, int beta, Kyokumen& k);
    /// Searches one root move against `best`, the best value so far: answers its value where it beats `best`, and
    /// otherwise `best`.
    int tryRootMove(Te te, int best, int sengo, int depthMax, int alpha, int beta, Kyokumen& k);

    MoveScorer scorerFor(const Kyokumen& k) const { return {k, *KP}; }
    MoveScorer scorerFor(const Kyokumen& k, const ScoreTerms& terms) const { return {k, *KP, terms}; }
    /// The half-width of the noise at this point of `game`, or of the game being thought about.
    int noiseIn(const GameTurnSource* game) const;
    int currentNoise() const { return noiseIn(game()); }
    static int withNoise(int score, int noise);
    /// `score`, the value after `te`, plus what the capture-exchange that `te` starts changes. Fills in `capure`.
    int afterExchange(int sengo, Te& te, int score, Kyokumen& k) const;

private:
    int searchLeaves(std::span<Te> moves, int sengo, int beta, Kyokumen& k) const;

    const KpTable* KP = &::KP::zeros();
    std::optional<ParameterFileHandler> parser;
};
