#pragma once

#include "play/help/help_game_controller.h"
#include "runtime/ui/list.h"

/// The button of one piece. All but the chosen one are dimmed.
struct HelpSelect : Button {
    HelpSelect(Bindable& owner, KOMAINF koma, Action tap)
        : Button(owner, "HelpSelect", std::move(tap)), komaType(*this, "komaType", koma) {}

    void Initialize(bool active) { selected = active; }

    Property<KOMAINF> komaType;
};

/// The help screen: how each piece moves, and the rules page by page.
class HelpManager : public Component {
public:
    explicit HelpManager(HelpGameController& board);

    void HelpSelectTap(KOMAINF komaInf);
    void HelpChange() { helpGameController->SelectKoma(nowSelectKomaInf); }
    void HelpModeChangeButton() { showMode(helpMode == pieces ? rules : pieces); }

    /// Turns the rule pages, going round at both ends.
    void RuleCountChange(int move);
    void RuleSet();

protected:
    void onStart() override;

private:
    enum Mode : int { pieces, rules };

    void showMode(Mode mode);

    Weak<HelpGameController> helpGameController;
    KOMAINF nowSelectKomaInf = GI;
    Mode helpMode = pieces;

    Button modeButton{*this, "HelpModeChangeButton", [this] { HelpModeChangeButton(); }};

    Panel helpKomaEntity{*this, "helpKomaEntity"};
    List<HelpSelect> helpSelectList{helpKomaEntity, "helpSelectList"};
    Label helpText{helpKomaEntity, "helpText"};

    Panel helpRuleEntity{*this, "helpRuleEntity"};
    /// Counted from 0. The view draws the page's diagram.
    Property<int> rulePage{helpRuleEntity, "rulePage"};
    Label ruleText{helpRuleEntity, "ruleText"};
    Label pageText{helpRuleEntity, "pageText"};
    Button rulePrevButton{helpRuleEntity, "rulePrevButton", [this] { RuleCountChange(-1); }};
    Button ruleNextButton{helpRuleEntity, "ruleNextButton", [this] { RuleCountChange(1); }};
};
