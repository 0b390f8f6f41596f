#pragma once

#include <deque>
#include <string>
#include <vector>

#include "runtime/ui/dialog.h"
#include "runtime/ui/list.h"

namespace Device {

/// An alert or a menu: it answers by sending the chosen entry's message. Questions asked meanwhile wait their turn.
class ChoiceDialog : public Dialog {
public:
    struct Choice {
        std::string text, receiver, method, value;
    };
    struct Question {
        bool withIcon = false;
        std::string title, message;
        /// One without a text is left out.
        std::vector<Choice> choices;
    };

    ChoiceDialog(Bindable& owner, std::string name, std::string view, std::string choiceName);

    void ask(Question question);
    /// Closes the current question without an answer.
    void dismiss();

private:
    void present(const Question& question);

    Property<bool> withIcon{*this, "withIcon"};
    Property<std::string> title{*this, "title"};
    Property<std::string> message{*this, "message"};
    List<Button> choices{*this, "choices"};
    Button outside{*this, "phoneCancel", [this] { dismiss(); }};

    std::string choiceName_;
    /// The first is the one on screen.
    std::deque<Question> questions_;
};

}  // namespace Device
