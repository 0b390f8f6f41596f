#pragma once

#include <array>

#include "server/requests/json_operation.h"
#include "server/wire/pairs.h"

/// The game's events in the server's history of the player.
namespace History {

/// The comments list an event's numbers, from `int01` on, and its texts.
enum class Type {
    Test = 0,
    /// 1 unless a guidance game, time, result, level, 0, moves, unique, the player types of both sides.
    GameResult = 1,
    /// `string03` is what the player typed.
    Feedback = 2,
    /// Result, stage, result, seconds, difficulty, 1 if the answer was shown.
    ProblemResult = 3,
    /// The answer.
    TutorialAnswer = 4,
    /// 0, stage, 0, seconds, difficulty, problems played, problems solved.
    RandomModeResult = 5,
    /// Price, diamonds left, extra record slots. `string02` names the exchange.
    DiamondsSpent = 7,
    /// 0, gift type, number of gifts, 1. `string02` names the gift.
    LoginBonus = 8,
    /// Diamonds and sakin afterwards, diamonds gained, sakin used. `string02` is "Sakin".
    SakinExchanged = 9,
    /// Prize index, gift type, number of gifts, weight. `string02` is the prize's message.
    FortuneDrawn = 10,
    /// 1 the first time, lesson id, play type. `string02` is the title.
    LessonOpened = 11,
};

using Numbers = std::array<Wire::Number, 9>;

/// Posts the event with the user id and the app's version; `callbacks` hear how it went. While
/// `GameHandover::DataNotSend` is set, only feedback goes out, and the callbacks of another event never run.
void send(Type type, const Numbers& numbers = {}, Wire::Text string02 = {}, Wire::Text string03 = {},
          Quill::Callbacks callbacks = {});

}  // namespace History
