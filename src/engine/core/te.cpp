#include "engine/core/te.h"

#include "engine/core/kyokumen_util.h"
#include "engine/core/move_string.h"
#include "runtime/log.h"

using namespace KyokumenUtil;

Te::Te(std::string_view dataSource, int turn) {
    if (dataSource.size() < MoveString::moveLength) {
        Debug::Log("a2");
        koma = capure = EFU;
        return;
    }
    _from = ConvertPos(dataSource.substr(0, 2));
    _to = ConvertPos(dataSource.substr(2, 2));
    koma = ConvertKomaInf(dataSource.substr(4, 2), turn);
    promote = IsPromoted(koma);
}

void Te::Reverse() {
    if (_from != Pos{}) _from = ReversePos(_from);
    _to = ReversePos(_to);
    koma = SwitchOwner(koma);
    capure = SwitchOwner(capure);
}

std::string Te::PrintData() const {
    // A code that is no piece still takes two characters, so that the moves after it stay in step.
    const std::string_view name = isPiece(komaAfter()) ? komaName(komaAfter()) : "??";
    return squareDigits(_from) + squareDigits(_to) + std::string(name);
}
