/*
 * Shows questions one at a time from a queue whose front is the one on screen. A press sends the
 * choice's message and then dismisses, which brings up the next.
 */
#include "device/dialogs/choice_dialog.h"

#include "runtime/world.h"

namespace Device {

ChoiceDialog::ChoiceDialog(Bindable& owner, std::string name, std::string view, std::string choiceName)
    : Dialog(owner, std::move(name), std::move(view), Layer::Phone), choiceName_(std::move(choiceName)) {
    outside.silent = true;
}

void ChoiceDialog::ask(Question question) {
    questions_.push_back(std::move(question));
    if (!visible()) present(questions_.front());
}

void ChoiceDialog::dismiss() {
    // Keeps pop_front from running on an empty queue.
    if (!visible()) return;
    hide();
    questions_.pop_front();
    if (!questions_.empty()) present(questions_.front());
}

void ChoiceDialog::present(const Question& question) {
    withIcon = question.withIcon;
    title = question.title;
    message = question.message;
    choices.clear();
    for (const Choice& choice : question.choices) {
        if (choice.text.empty()) continue;
        // The choice is copied, because the question it came from leaves the queue before the
        // button does.
        Button& button = choices.add(choiceName_, [this, choice] {
            World::postMessage(choice.receiver, choice.method, choice.value);
            dismiss();
        });
        button.text = choice.text;
        button.silent = true;
    }
    // Without it, a question with no choices could be left only by the back key.
    outside.setVisible(choices.empty());
    show();
}

}  // namespace Device
