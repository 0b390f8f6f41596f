#pragma once

#include "runtime/preferences.h"
#include "runtime/routine.h"
#include "runtime/ui/dialog.h"
#include "server/services/history.h"
#include "server/settings/steered_values.h"
#include "shell/bounded_saves.h"
#include "util/ui/dismiss_button.h"

/// Asks once whether the player enjoys the game: yes leads to the store review, no to a box for feedback.
class SecondRateDialog : public Group, public SecondRateSettings {
public:
    /// 1 once the player has chosen to rate, which makes this question needless.
    static inline const Saved<int> FirstAppRateFlg{"FirstAppRateFlgSave"};
    /// 1 once the question has been asked.
    static inline const Saved<int> SecondAppRateFlg{"SecondAppRateFlgSave"};
    /// All results so far.
    static inline const SavedNumber SecondAppRateCount{"SecondAppRateCountSave"};

    /// In UTF-16 units. The server keeps 16 KB of UTF-8 for the text, and a unit takes at most three bytes.
    static constexpr int feedbackLengthMax = 16384 / 3;

    /// `review` must outlive it.
    SecondRateDialog(Bindable& owner, Dialog& review);

    /// Asks the question if it is due and `win` is 0, the result of a win.
    void Initialize(int win);
    void DialogDebugButton() { dialog1.show(); }

private:
    void writeTexts();
    void DialogPositive1();
    void Dialognegative1();
    /// Thanks the player once the server has the text; after a failure the text stays to be sent again.
    void DialogPositive2();
    void sent(const History::FeedbackReply& reply);
    /// Whatever answer is still to come is not heard: a cancelled send shows nothing.
    void Dialognegative2() { dialog2.hide(); }
    void DialogPositive3() { dialog3.hide(); }

    Dialog& rateDialog;

    Dialog dialog1{*this, "dialog1", "dialogs/rating/EnjoymentQuestion.qml"};
    Label secondRateMeesageText{dialog1, "secondRateMeesageText"};
    Button yesButton{dialog1, "DialogPositive1", [this] { DialogPositive1(); }};
    Button noButton{dialog1, "Dialognegative1", [this] { Dialognegative1(); }};
    BackKeyClaim leaveUnanswered{dialog1};

    Dialog dialog2{*this, "dialog2", "dialogs/rating/FeedbackBox.qml"};
    TextField inputField{dialog2, "inputField", feedbackLengthMax};
    Button sendButton{dialog2, "DialogPositive2", [this] { DialogPositive2(); }};
    /// No answer, or one that could not be read.
    Panel sendFailed{dialog2, "sendFailed", hidden};
    /// The key of the text that says why.
    Property<std::string> failure{sendFailed, "failure", "rateFeedbackFailed"};
    /// The server answered, and turned the text down.
    Panel sendRefused{dialog2, "sendRefused", hidden};
    Label refusal{sendRefused, "refusal"};
    RoutineHandle sending;
    DismissButton cancelButton{dialog2, "Dialognegative2", [this] { Dialognegative2(); }};

    Dialog dialog3{*this, "dialog3", "dialogs/rating/Thanks.qml"};
    DismissButton closeButton{dialog3, "DialogPositive3", [this] { DialogPositive3(); }};
};
