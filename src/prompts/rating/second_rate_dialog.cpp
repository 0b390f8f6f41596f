/*
 * Runs a short chain of dialogs: a question, then the review request for a yes or a feedback form
 * for a no, and a closing dialog once the feedback is accepted. Initialize() starts the chain, and
 * its flag keeps it from starting again. DialogPositive2() sends the feedback, and sent() receives
 * the reply.
 */
#include "prompts/rating/second_rate_dialog.h"

#include "server/wire/own_storage.h"

#include "server/services/history.h"
#include "shell/language.h"

SecondRateDialog::SecondRateDialog(Bindable& owner, Dialog& review)
    : Group(owner, "secondRateDialog"), rateDialog(review) {
    dialog1.onShown += [this] { writeTexts(); };
    // However the form is hidden, a pending send is stopped and the button works again; otherwise
    // the next opening could find it disabled, with no reply to come.
    dialog2.onHidden += [this] {
        sending.stop();
        sendButton.enabled = true;
    };
}

void SecondRateDialog::Initialize(int win) {
    const bool due = SecondAppRateCount >= ServerSecondRateCountMax && ServerSecondRateUseFlg != 0;
    // `win` is a result code in which 0 is the win, so any other value ends here.
    if (win != 0 || !due || SecondAppRateFlg == 1) return;
    // The flag is set before the question is answered, so it is not asked again whatever the
    // player does with it.
    SecondAppRateFlg = 1;
    dialog1.show();
}

void SecondRateDialog::writeTexts() {
    secondRateMeesageText.text =
        LocalizedText{secondRateMeesageString, secondRateMeesageStringEN, "你喜欢将棋吗"}.str();
    yesButton.text = LocalizedText{secondRateButtonYString, secondRateButtonYStringEN, "是的"}.str();
    noButton.text = LocalizedText{secondRateButtonNoString, secondRateButtonNoStringEN, "没有"}.str();
}

void SecondRateDialog::DialogPositive1() {
    dialog1.hide();
    rateDialog.show();
}

void SecondRateDialog::Dialognegative1() {
    dialog1.hide();
    dialog2.show();
}

void SecondRateDialog::DialogPositive2() {
    if (inputField.text->empty()) return;
    // The button stays off until sent() or the hiding of the form, so one request runs at a time.
    // The old messages go too, leaving room for the new outcome.
    sendButton.enabled = false;
    sendFailed.hide();
    sendRefused.hide();
    sending = History::sendFeedback(inputField.text.get(),
                                    guarded([this](const History::FeedbackReply& reply) { sent(reply); }));
}

void SecondRateDialog::sent(const History::FeedbackReply& reply) {
    sendButton.enabled = true;
    if (reply.accepted) {
        dialog2.hide();
        return dialog3.show();
    }
    // The game's own server could not write for the device's storage: its reason is no refusal of the feedback.
    failure = Wire::failureKey(reply.failure, "rateFeedbackFailed");
    // `sendRefused` needs both a refusal text and sound storage. With a storage problem
    // `sendFailed` is shown even if the reply carries a text.
    const bool storage = reply.failure.storage != Wire::OwnStorage::Sound;
    refusal.text = reply.refusal;
    (reply.refusal.empty() || storage ? sendFailed : sendRefused).show();
}
