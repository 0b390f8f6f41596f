/*
 * Builds sample records in memory from one fixed game. `KifuStageData` works out the number of
 * moves and calls `sampleRecord` once per id; that parses the moves and then attaches the mates.
 */
#include "catalogue/stage_data.h"

#include "engine/core/move_string.h"

const std::string_view StageData::sampleGame =
    "7776FU3334FU2726FU4344FU3948GI8242HI5968OU5162OU6878OU6272OU7968GI7282OU3736FU7172GI2625FU4152KI4958KI2233KA"
    "8786FU9394FU6877GI3132GI7887OU6364FU9796FU5263KI6766FU6374KI5867KI3243GI4837GI7484KI3746GI7374FU5756FU8173KE"
    "1716FU4232HI9998KY4352GI2937KE5263GI6979KI1314FU4657GI3252HI3745KE4445FU8997KE5232HI9785KE7385KE8685FU8485KI"
    "7786GI8586KI8786OU5354FU8687OU5455FU5655FU3355KA0085KI5528UM8877KA2819UM5756GI1955UM5655GI0095GI9695FU9495FU"
    "9895KY9195KY8595KI0098FU8798OU7273GI9887OU6172KI0094GI0098FU8798OU8291OU9493NG0097FU9897OU3222HI9787OU8384FU"
    "7978KI8485FU9585KI4546FU5546GI9181OU4655GI2252HI0096FU5255HI0086FU5585HI8685FU7283KI9383NG0095GI8373NG8192OU"
    "9695FU0094KI9594FU0095KE7795KA0075KE7675FU0086KY8786OU0082KY7363NG7475FU9493TO9293OU9573UM9392OU6364NG9291OU"
    "0093GI0087HI8687OU0086FU8786OU0097FU9382NG";

// The game also passes by mates of three plies after 106, 108, 110, 118 and 120 moves, and of five after 122.
const std::string_view StageData::sampleGameMates = "1_124_3,2_126_3,3_132_1";

std::vector<KifuData> StageData::KifuStageData() {
    // Each move has a fixed width, so the length gives the count: 798 characters at six a move are
    // 133 moves.
    const int count = static_cast<int>(sampleGame.size()) / MoveString::moveLength;
    return {sampleRecord(123, sampleGame, count, sampleGameMates),
            sampleRecord(15, sampleGame, count, sampleGameMates)};
}

// `count` is stored as given and is not compared with `moves`, so the caller must keep the two in
// step.
KifuData StageData::sampleRecord(int id, std::string_view moves, int count, std::string_view checkmates) {
    const KifuData record{.id = id,
                          .kifu = MoveString::StringToKifu(moves).value(),
                          .level = 7,
                          .playType = 1,
                          .time = 1968,
                          .count = count,
                          .oute_count = 3};
    // `record` is const, so the mates are in the value returned here, not in `record`.
    return record.withCheckmates(checkmates).value();
}
