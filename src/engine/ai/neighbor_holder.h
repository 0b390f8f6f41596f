#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/kyokumen.h"
#include "engine/core/te.h"
#include "engine/core/zobrist_hash_key_gen.h"
#include "runtime/singleton.h"
#include "runtime/weak.h"

/// Which moves a collection of games played in positions like a given one, and how often. Positions are alike when
/// the hands and the mover's first `referredHeight` rows agree. Needs a `ZobristHashKeyGen` in its scene.
class NeighborHolder : public SingletonActor<NeighborHolder> {
public:
    static constexpr std::string_view assetName = "book/games.txt";

    struct TeElem {
        int numAppearance;
        /// As a move of side 0. `promote` is also set for a king and for a piece that was promoted already.
        Te te;
    };

    /// Over the games that ship with the program.
    NeighborHolder();
    explicit NeighborHolder(std::string games) : bookFile(std::move(games)) {}

    /// Builds the table anew at the current height. It ends at an empty line, and skips a game it cannot replay.
    void GenerateHashMap();
    /// Does not rebuild the table.
    void SetReferredHeight(int height) { referredHeight = height; }

    /// The most frequent move first; equal counts in the order of the file.
    const std::vector<TeElem>& GetNeighbors(const Kyokumen& kyokumen, int turn) const;
    /// Those of `GetNeighbors` that `turn` may play here, as the generator writes them.
    std::vector<Te> legalNeighbors(const Kyokumen& kyokumen, int turn) const;

    std::string bookFile;  ///< One move string a line.
    int referredHeight = boardSize;

private:
    void addGame(const std::vector<Te>& game);
    std::uint64_t GetHashKey(const Kyokumen& kyokumen, int turn) const;
    static int CompareByNumAppearance(const TeElem& lhs, const TeElem& rhs);

    Weak<ZobristHashKeyGen> keyGen;
    std::unordered_map<std::uint64_t, std::vector<TeElem>> hashMap;
};

/// The scene's table, built anew at `height`; null when the scene has none.
NeighborHolder* rebuiltNeighborHolder(int height);
