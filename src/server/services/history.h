#pragma once

#include <array>
#include <functional>
#include <string>

#include "runtime/routine.h"
#include "server/requests/json_operation.h"
#include "server/wire/own_storage.h"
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
/// `GameHandover::DataNotSend` is set nothing goes out, and the callbacks never run. Feedback goes by `sendFeedback`.
void send(Type type, const Numbers& numbers = {}, Wire::Text string02 = {}, Wire::Text string03 = {},
          Quill::Callbacks callbacks = {});

/// How a send of feedback ended.
struct FeedbackReply {
    bool accepted = false;
    /// The server's own words when it turned the text down; empty when no answer came, or none that could be read.
    std::string refusal;
    /// How it failed, when it was not accepted.
    Wire::Failure failure;
};

/// Posts what the player typed as a `Feedback` event, also while `GameHandover::DataNotSend` is set. `heard` runs
/// once, in a later frame, unless the handle is stopped or the scene is left first; without a scene to carry the
/// request it runs at once, as for no answer. Stopping the handle does not call the text back.
RoutineHandle sendFeedback(const std::string& text, std::function<void(const FeedbackReply&)> heard);

}  // namespace History
