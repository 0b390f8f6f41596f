#pragma once

#include <string>
#include <vector>

#include "play/game/log/taikyoku_log_data.h"
#include "runtime/component.h"
#include "runtime/preferences.h"
#include "runtime/ui/list.h"
#include "runtime/ui/widgets.h"

/// One game in the list.
class TaikyokuLogNode : public Panel {
public:
    explicit TaikyokuLogNode(Bindable& owner) : Panel(owner, "game") {}

    void SetInfo(const TaikyokuLogData& data);

private:
    Label date{*this, "date"};
    Label level{*this, "level"};
    Label sente{*this, "sente"};
    Label result{*this, "result"};
    Property<bool> won{*this, "won"};
};

/// The log of finished games, and the list of the latest ones.
class TaikyokuLogManager : public Component {
public:
    static constexpr int dataMax = 6;

    static inline const Saved<std::string> LogData{"LogDataNew"};
    /// Only read. In it, level 0 stands for a person.
    static inline const Saved<std::string> LogDataOld{"LogData"};

    static void SetKyokumenLogData(const TaikyokuLogData& data) { LogData += data.toText(); }
    /// Oldest first.
    static std::vector<TaikyokuLogData> GetKyokumenLogData();
    /// Deletes the whole log.
    static void TaikyokuLogDataRefresh();

    void BoardWrite();

protected:
    void onStart() override { BoardWrite(); }

private:
    List<TaikyokuLogNode> games{*this, "games"};
};
