#pragma once

#include <functional>
#include <string>

#include "runtime/ui/list.h"
#include "runtime/ui/widgets.h"
#include "server/ranking/standings.h"
#include "shell/language.h"
#include "util/ui/buttons.h"

/// One row of a ranking.
class RankingItem : public Panel {
public:
    RankingItem(Bindable& owner, const Standings::Line& line, const LocalizedText& unit);

    /// The name, or what stands for an empty one.
    static std::string shownName(const std::string& name) { return name.empty() ? "NO NAME" : name; }

    Property<int> number;
    /// The player's own row.
    Property<bool> own;
    Label numberText{*this, "numberText"};
    Label nameText{*this, "nameText"};
    Label scoreText{*this, "scoreText"};
    Label scoreSubText{*this, "scoreSubText"};
};

/// One page of the ranking screen: three tabs over a list.
class RankingPage : public Panel {
public:
    /// The tabs. On the page of stage progress they stand for the mates in five, three and one.
    enum class DayType { Daily, Week, Total };

    RankingPage(Bindable& owner, std::string name, LocalizedText unit, const std::function<void(DayType)>& chooseTab);

    void highlight(DayType tab) { tabs.Select(static_cast<int>(tab)); }
    void fill(const Standings& standings);

    List<RankingItem> rankingItemList{*this, "rankingItemList"};

private:
    LocalizedText unit_;
    Button daily, week, total;
    ButtonCover tabs{&daily, &week, &total};
};
