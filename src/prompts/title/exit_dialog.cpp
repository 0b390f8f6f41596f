/*
 * Runs the quit question and the link it may offer. Each showing draws one entry from the server's
 * lists into shared static fields, from which the button takes its caption and UrlButtonOpen() its
 * address.
 */
#include "prompts/title/exit_dialog.h"

#include "runtime/host.h"
#include "runtime/random.h"
#include "runtime/text_fields.h"
#include "shell/language.h"
#include "util/string_custom.h"

using Quill::StringCustom::ReplaceAll;
using Quill::StringCustom::WithLineBreaks;

namespace {

// An empty text counts as no entries at all, which drawPromotion() relies on to see that there is
// nothing to offer.
std::vector<std::string> entries(const std::string& list) {
    return list.empty() ? std::vector<std::string>() : TextFields::split(list, "●");
}

}  // namespace

ExitDialog::ExitDialog(Bindable& owner, Action quit)
    : Dialog(owner, "GameEscapeDialog", "dialogs/ExitDialog.qml"),
      // The question is answered, also when the quit is held back to ask about a change that cannot be saved: going
      // back to the game from there finds the game, not this question again.
      rightButton(*this, "GameEscalpe", [this, quit = std::move(quit)] {
          hide();
          if (quit) quit();
      }) {
    onShown += [this] { preparePromotion(); };
}

void ExitDialog::UrlButtonOpen() {
    if (!ServerButtonUrlString.empty()) Host::current().openAddress(ServerButtonUrlString);
}

// The fields ending in 2 hold the lists, those without it the drawn entry. The lists are matched
// by position, so three links with two titles draw nothing.
bool ExitDialog::drawPromotion() {
    ServerUrlButtonUse = ServerUrlButtonUse2;
    ServerButtonUrlString = ServerButtonUrlString2;
    const auto japanese = entries(ServerButtonTitleString2), others = entries(ServerButtonTitleStringEN2);
    const auto links = entries(ServerButtonUrlString2);
    if (links.empty() || japanese.size() != links.size() || others.size() != links.size()) return false;

    // The upper bound is not drawn itself: three links give 0, 1 or 2.
    const int drawn = Random::range(0, static_cast<int>(links.size()));
    ServerButtonTitleString = WithLineBreaks(japanese[drawn]);
    ServerButtonTitleStringEN = WithLineBreaks(others[drawn]);
    // Line breaks are removed both as real characters and as typed backslash sequences, since they
    // would break the address.
    ServerButtonUrlString = WithLineBreaks(ReplaceAll(ReplaceAll(links[drawn], "\\r\\n", ""), "\r\n", ""));
    return true;
}

void ExitDialog::preparePromotion() {
    const bool drawn = drawPromotion();
    urlButton.text = Language::NowLanguage == Language::Japanese ? ServerButtonTitleString : ServerButtonTitleStringEN;
    urlButton.setVisible(drawn && !ServerButtonTitleString.empty() && ServerUrlButtonUse == 1);
}
