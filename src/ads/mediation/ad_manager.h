#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ads/mediation/ad_infomation.h"
#include "ads/mediation/ad_table.h"
#include "platform/utility.h"
#include "runtime/singleton.h"
#include "server/requests/json_operation.h"

namespace Quill::Android::Ad {

class AdController;

/// Fetches the ad table once per run, draws networks from it, and passes the phone's reports on to the slots.
class AdManager : public Singleton<AdManager> {
public:
    using AdInfomation = Ad::AdInfomation;
    using Row = Quill::AdTable::Status;
    /// Gets null when neither the server nor the cache has a table.
    using TableResult = std::function<void(const Quill::AdTable*)>;
    /// Gets the network from 1 to 10, or 0 for none, and the row that decided, or null.
    using Choice = std::function<void(int, const Row*)>;

    static constexpr const char* OldAdTableKey = "Quill.AdManager.OldAdTableKey";

    /// Whether the table came from the server and not from the cache.
    static inline bool IsConnect = false;

    explicit AdManager(AdInfomation ids = AdInfomation::fromSettings());

    // The table

    static const Quill::AdTable* AdTable() { return table ? &*table : nullptr; }
    static bool IsLoaded() { return table.has_value(); }
    /// Answers at once when the table is there. When no table can be had, `result` runs twice.
    static void LoadAdTable(const TableResult& result);
    static void LoadAdTable(Callback success, Callback failure, Callback finally);
    /// Drops the table and every slot that waits or is registered, as at the start of a run.
    static void Forget() {
        table.reset();
        IsConnect = false;
        StartExecute.clear();
        adController.clear();
    }

    /// Has `slot` choose its network whenever a manager has started and its table request has ended.
    static void awaitTable(AdController& slot);

    /// Calls `result` once, before returning.
    static void Judge(AdSetting setting, const Choice& result) { Judge(static_cast<int>(setting), result); }
    static void Judge(int setting, const Choice& result);

    /// The row at that position, and the row that decides that placement; null when there is none.
    static const Row* GetAdStatus(int index);
    static const Row* GetAdStatus(AdSetting adSetting);

    // The slots

    static void RegisterAdController(AdController* slot);
    /// The registered slots that still exist.
    static std::vector<Weak<AdController>> slots();
    static void CloseAll();

    /// Both are null without a manager.
    static ::Entity* Entity();
    static const AdInfomation* AdInfomationData();
    static Utility::Text CountryCode() { return Utility::CountryCode(); }

protected:
    void onStart() override;

    static AdController* GetAdController(const std::string& id);

private:
    static void takeTable(const Quill::AdTable& fetched);
    static void fallBackOnCache(const TableResult& result);

    static inline std::optional<Quill::AdTable> table;
    static inline std::vector<Weak<AdController>> StartExecute;
    static inline std::vector<Weak<AdController>> adController;

    AdInfomation adInfomation;
};

}  // namespace Quill::Android::Ad
