/*
 * Builds the rows and tabs of one ranking page; tab presses go to the owner's callback, and fill
 * turns finished Standings into rows.
 */
#include "server/ranking/ranking_page.h"

#include <utility>

RankingItem::RankingItem(Bindable& owner, const Standings::Line& line, const LocalizedText& unit)
    : Panel(owner, "rankingItem"), number(*this, "number", line.place), own(*this, "own", line.own) {
    numberText.text = ordinal(line.place);
    nameText.text = shownName(line.name);
    scoreText.text = std::to_string(line.value);
    scoreSubText.text = unit.str();
}

// Each button copies chooseTab, since the reference may be to a temporary that ends with the
// constructor call.
RankingPage::RankingPage(Bindable& owner, std::string name, LocalizedText unit,
                         const std::function<void(DayType)>& chooseTab)
    : Panel(owner, std::move(name)),
      unit_(unit),
      daily(*this, "DailyButton", [chooseTab] { chooseTab(DayType::Daily); }),
      week(*this, "WeekButton", [chooseTab] { chooseTab(DayType::Week); }),
      total(*this, "TotalButton", [chooseTab] { chooseTab(DayType::Total); }) {}

void RankingPage::fill(const Standings& standings) {
    // Emptied first, as add appends and a second fill would otherwise lengthen the old list.
    rankingItemList.clear();
    for (const Standings::Line& line : standings.lines) rankingItemList.add(line, unit_);
    rankingItemList.scrollToTop();
}
