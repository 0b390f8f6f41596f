#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/ai/ai_base.h"
#include "engine/ai/capture_exchange.h"
#include "engine/ai/parameter_file_handler.h"
#include "engine/devtools/learning/kkp.h"

/// The player whose weights `ParameterTuner` trains. It scores like `AI1`, but without noise, with real weights of its
/// own and with the KKP table besides, and it searches one ply.
class AIforLearning : public AIBase, public CaptureExchange {
public:
    static constexpr int depthMax = 1;
    int GetDepthMax() const { return depthMax; }

    /// The score of `k` for `sengo`, and its two terms for side 0. The layout term is 0 when a king is missing.
    float Evaluate(int sengo, const Kyokumen& k) const;
    int EvaluateKomawari(const Kyokumen& k) const;
    float EvaluateLayout(const Kyokumen& k) const;

    /// Fills the buffer with the legal moves of `sengo`, the best for side 0 first. False when there is none.
    virtual bool CalculateNeighbors(int sengo, Kyokumen& k, TeBuffer& teBuf, int& teNum) const;
    void CalculateOrderedNeighbors(int sengo, Kyokumen& k, TeBuffer& teBuf, int& teNum) const;

    /// The score of the best move of `sengo`, which it leaves in `bestFlow[0]`: the empty move when there is none.
    /// What `Think` chose stays as it was.
    float DetermineMove(int depthMax, const Kyokumen& position, int sengo);
    /// Fail-soft negamax at ply `depth`. `te` receives the best move, if there is a move.
    float AlphaBeta(int sengo, int depth, int depthMax, float alpha, float beta, Kyokumen& k, Te& te);

    /// Write the weight files, each weight cut toward zero. False, and logged, when the file cannot be written.
    [[nodiscard]] bool OutputKPValues() { return output(KP, outputFileNameKP); }
    [[nodiscard]] bool OutputKKPValues() { return output(KKP, outputFileNameKKP); }

    std::vector<float> KKP;  ///< By `kkpIndex`.
    std::vector<float> KP;   ///< By `kpIndex`.

    /// Read by `Init`: training starts from the shipped KP weights, or from zero when this text is empty.
    std::string inputFileKP{shippedWeightsInput};
    /// No KKP weights are shipped, so they start at zero whatever this text is.
    std::string inputFileKKP;

    std::filesystem::path outputFolder = "Assets/TextResources";
    std::string outputFileNameKP = "output_kp.txt";
    std::string outputFileNameKKP = "output_kkp.txt";

    /// The best move that the latest search found at each depth.
    std::vector<Te> bestFlow;

protected:
    void Configure(int aiLevel) override;
    RoutineOf<Choice> DetermineMove() override;

private:
    bool output(std::span<const float> weights, const std::string& fileName);

    std::optional<ParameterFileHandler> parser;
};
