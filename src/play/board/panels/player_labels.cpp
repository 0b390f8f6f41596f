/*
 * Turns the two player types into texts for the labels around the board. `write` seats the person
 * below where it can, and names the opponent through `playerName`.
 */
#include "play/board/panels/player_labels.h"

#include "play/board/board_texts.h"
#include "shell/shogi_singleton.h"

using namespace BoardTexts;

std::string PlayerLabels::playerName(PlayerType type) {
    if (type == PlayerType::Player) return playerNameString.str();
    const auto names = ShogiSingleton::levelLabels();
    const int level = static_cast<int>(type);
    // The enum's value is the index of the level, and a value outside the list gives an empty
    // name.
    return level >= 0 && level < std::ssize(names) ? names[level] : "";
}

PlayerLabels::PlayerLabels(Bindable& owner)
    : upperSideText(owner, "upperSideText"),
      lowerSideText(owner, "lowerSideText"),
      vsText(owner, "vsText"),
      vsLevelText(owner, "vsLevelText") {}

void PlayerLabels::write(const std::array<PlayerType, 2>& playerTypes) {
    // With a computer as side 0 and the person as side 1, side 0 goes above; if side 0 is a
    // person, side 1 does.
    const int upperSide = playerTypes[0] == PlayerType::Player ? 1 : 0;
    upperSideText.text = sideName(upperSide);
    lowerSideText.text = sideName(1 - upperSide);

    const PlayerType opponent = computerOf(playerTypes);
    const bool person = opponent == PlayerType::Player;
    vsText.text = aiteString.str() + (person ? "" : "\nCPU");
    vsLevelText.text = playerName(opponent);
}
