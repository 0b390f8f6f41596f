#include "userproblems/tags/text_add.h"

#include "runtime/world.h"
#include "userproblems/tags/default_list.h"
#include "util/text_chacker.h"

namespace {

constexpr double messageSeconds = 1;

}  // namespace

TextAdd::TextAdd(DefaultList& panel)
    : inputField(panel, "inputedText", tagLengthMax),
      outMassege(panel, "outMassege", hidden),
      df(panel),
      add(panel, "TextAddButton", [this] { TextAddButton(); }),
      deleteLast(panel, "DeleteTagButton", [this] { DeleteTagButton(); }) {
    inputField.onChange += [this](const std::string&) { OutCharChack(); };
}

void TextAdd::TextAddButton() {
    const std::string entry = inputField.text;
    const bool allowed = TextChacker::Chack(entry);
    if (allowed) df.GenerateDecisionTag(entry);
    outMassege.setVisible(!allowed);
    inputField.text = "";
}

void TextAdd::DeleteTagButton() {
    const auto& chips = df.decisionTagItemList;
    if (!chips.empty()) df.DeleteTag(chips[chips.size() - 1].GetText());
}

void TextAdd::OutCharChack() {
    const bool allowed = TextChacker::Chack(inputField.text.get());
    outMassege.setVisible(!allowed);
    add.enabled = allowed;
    if (allowed) return;
    inputField.text = "";
    messageTimer.stop();
    messageTimer = World::callAfter(messageSeconds, outMassege.guarded([this] { outMassege.hide(); }));
}
