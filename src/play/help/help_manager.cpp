/*
 * Keeps the help screen's two modes in step with what is chosen. A tapped piece updates the
 * buttons, the text and the board together, while the rule page index drives its text and counter.
 */
#include "play/help/help_manager.h"

#include "shell/localization.h"

namespace {

constexpr std::array explainedPieces{FU, KY, KE, GI, KI, KA, HI, TO, NY, NK, NG, OU, UM, RY};
constexpr int ruleCount = 11;

/// A page of `assets/texts/help.tsv`: a title, a blank line and the explanation.
std::string page(const std::string& series, int number) {
    return Localization::GetText(series + std::to_string(number));
}

}  // namespace

HelpManager::HelpManager(HelpGameController& board) : helpGameController(&board) {
    for (const KOMAINF koma : explainedPieces) helpSelectList.add(koma, [this, koma] { HelpSelectTap(koma); });
}

void HelpManager::onStart() {
    helpGameController->Initialize();
    HelpSelectTap(FU);
    RuleSet();
    showMode(helpMode);
}

void HelpManager::HelpSelectTap(KOMAINF komaInf) {
    // The stored piece starts as GI, so the FU selection from onStart passes this test and fills
    // the screen.
    if (std::exchange(nowSelectKomaInf, komaInf) == komaInf) return;
    for (const auto& selector : helpSelectList) selector->Initialize(selector->komaType == komaInf);
    helpText.text = page("helpPiece", komaInf);
    HelpChange();
}

void HelpManager::showMode(Mode mode) {
    helpMode = mode;
    helpKomaEntity.setVisible(mode == pieces);
    helpGameController->board.setVisible(mode == pieces);
    helpRuleEntity.setVisible(mode == rules);
}

void HelpManager::RuleCountChange(int move) {
    // Adding ruleCount keeps the sum from going negative: from page 0, a move of -1 gives (0 - 1 +
    // 11) % 11 = 10, the last page.
    rulePage = (rulePage + move + ruleCount) % ruleCount;
    RuleSet();
}

void HelpManager::RuleSet() {
    ruleText.text = page("helpRule", rulePage + 1);
    pageText.text = std::to_string(rulePage + 1) + "/" + std::to_string(ruleCount);
}
