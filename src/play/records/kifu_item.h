#pragma once

#include <optional>

#include "engine/core/kifu_data.h"
#include "runtime/ui/widgets.h"

class KifuLocalUserDataManager;

/// The row of one record slot.
class KifuItem : public Button {
public:
    /// Without a game, the slot holds something that cannot be replayed, and the row only offers to delete it.
    KifuItem(Bindable& owner, KifuLocalUserDataManager& list, int slot, const std::optional<KifuData>& game);

    const int kifuNumber;
    Panel checkBox{*this, "checkBox", hidden};

private:
    void Initialize(const KifuData& game);

    Label titleText{*this, "titleText"};
    Panel facts{*this, "facts", hidden};
    Label levelText{facts, "levelText"};
    Label tebanText{facts, "tebanText"};
    Label tesuuText{facts, "tesuuText"};
    Label winText{facts, "winText"};
    Label daylText{facts, "daylText"};
    /// A `GameResult`, for the colour of `winText`.
    Property<int> result{facts, "result"};
    Button replay{facts, "Replay"};
    Button edit{*this, "Edit"};
};
