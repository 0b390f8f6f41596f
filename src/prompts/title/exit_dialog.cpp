#include "prompts/title/exit_dialog.h"

#include "runtime/host.h"
#include "runtime/random.h"
#include "shell/language.h"
#include "util/string_custom.h"

using Quill::StringCustom::ReplaceAll;

namespace {

std::vector<std::string> entries(const std::string& list) {
    return Quill::StringCustom::Split(list, "●");
}

std::string withLineBreaks(const std::string& text) {
    return ReplaceAll(text, "\\n", "\n");
}

}  // namespace

ExitDialog::ExitDialog(Bindable& owner, Action quit)
    : Dialog(owner, "GameEscapeDialog", "dialogs/ExitDialog.qml"), rightButton(*this, "GameEscalpe", std::move(quit)) {
    onShown += [this] { preparePromotion(); };
}

void ExitDialog::UrlButtonOpen() {
    if (!ServerButtonUrlString.empty()) Host::current().openAddress(ServerButtonUrlString);
}

bool ExitDialog::drawPromotion() {
    ServerUrlButtonUse = ServerUrlButtonUse2;
    ServerButtonUrlString = ServerButtonUrlString2;
    const auto japanese = entries(ServerButtonTitleString2), others = entries(ServerButtonTitleStringEN2);
    const auto links = entries(ServerButtonUrlString2);
    if (links.empty() || japanese.size() != links.size() || others.size() != links.size()) return false;

    const int drawn = Random::range(0, static_cast<int>(links.size()));
    ServerButtonTitleString = withLineBreaks(japanese[drawn]);
    ServerButtonTitleStringEN = withLineBreaks(others[drawn]);
    ServerButtonUrlString = withLineBreaks(ReplaceAll(ReplaceAll(links[drawn], "\\r\\n", ""), "\r\n", ""));
    return true;
}

void ExitDialog::preparePromotion() {
    const bool drawn = drawPromotion();
    urlButton.text = Language::NowLanguage == Language::Japanese ? ServerButtonTitleString : ServerButtonTitleStringEN;
    urlButton.setVisible(drawn && !ServerButtonTitleString.empty() && ServerUrlButtonUse == 1);
}
