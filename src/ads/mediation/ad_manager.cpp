/*
 * Keeps one ad table for the whole program in static state and serves the slots from it. When a
 * manager starts, it asks the server for the table, falls back on the text cached in the
 * preferences, and then has the waiting slots load. Messages from the phone carry a slot's id and
 * are passed to the registered slot with that id. Slots are held weakly, so they may vanish at any
 * time and are tested before use.
 */
#include "ads/mediation/ad_manager.h"

#include <algorithm>

#include "ads/mediation/ad_controller.h"
#include "runtime/preferences.h"
#include "server/requests/typed_operation.h"
#include "server/wire/url.h"

namespace Quill::Android::Ad {
namespace {

using Slots = std::vector<Weak<AdController>>;

using Report = std::pair<const char*, void (AdController::*)()>;
constexpr auto reports = std::to_array<Report>({
    {"OnLoadStart", &AdController::OnLoadStart},
    {"OnLoadSuccess", &AdController::OnLoadSuccess},
    {"OnLoadFailure", &AdController::OnLoadFailure},
    {"OnShowStart", &AdController::OnShowStart},
    {"OnShowSuccess", &AdController::OnShowSuccess},
    {"OnShowFailure", &AdController::OnShowFailure},
    {"OnCloseStart", &AdController::OnCloseStart},
    {"OnCloseSuccess", &AdController::OnCloseSuccess},
    {"OnCloseFailure", &AdController::OnCloseFailure},
    {"OnClickAd", &AdController::OnClickAd},
    {"OnLeaveApplication", &AdController::OnLeaveApplication},
    {"OnReturnFromAd", &AdController::OnReturnFromAd},
});

/// Also drops the slots that have gone.
void addOnce(Slots& slots, AdController& slot) {
    // Clearing the empty entries here keeps the list from growing as slots come and go.
    std::erase_if(slots, [](const Weak<AdController>& entry) { return !entry; });
    if (std::ranges::none_of(slots, [&slot](const AdController* entry) { return entry == &slot; })) {
        slots.emplace_back(&slot);
    }
}

}  // namespace

AdManager::AdManager(AdInfomation ids) : adInfomation(std::move(ids)) {
    for (const Report& report : reports) {
        onMessage(report.first, [operation = report.second](const std::string& id) {
            // The slot is looked up when the message arrives, not when the handler is set, so a
            // report for an unknown or vanished slot is dropped.
            if (AdController* slot = GetAdController(id)) (slot->*operation)();
        });
    }
}

void AdManager::onStart() {
    LoadAdTable([](const Quill::AdTable*) {
        // Loops over a copy, so that a Load that changes the waiting list cannot upset the loop.
        // The list itself is kept, and a later manager's start loads the same slots again.
        for (const auto& slot : Slots(StartExecute)) {
            if (slot) slot->Load(slot->LoadEvent);
        }
    });
}

void AdManager::LoadAdTable(const TableResult& result) {
    // A call without a callback does not stop here but asks the server again, even when a table is
    // there.
    if (instance && table && result) return result(&*table);

    const auto failure = [result](JsonOperation*) { fallBackOnCache(result); };
    const auto success = [result](JsonOperation* request) {
        const auto* fetched = request->GetJson<Quill::AdTable>();
        if (!fetched) return fallBackOnCache(result);
        takeTable(*fetched);
        if (result) result(AdTable());
    };
    // The failure handler also serves as the final one. After a success it finds the table set and
    // does nothing.
    LoadAdTable(success, failure, failure);
}

void AdManager::LoadAdTable(Callback success, Callback failure, Callback finally) {
    WebService::send(Url::LoadAdTable, {{"a", "a"}}, {std::move(success), std::move(failure), std::move(finally)});
}

void AdManager::takeTable(const Quill::AdTable& fetched) {
    table = fetched;
    IsConnect = true;

    // A list of nothing but missing rows says nothing, unlike an empty one.
    const std::string text = fetched.toCacheText();
    if (text.empty() && !fetched.adList.empty()) return;
    Preferences::setString(OldAdTableKey, text);
    Preferences::save();
}

void AdManager::fallBackOnCache(const TableResult& result) {
    // Keeps a table that is already there from being replaced by the older cached one, and keeps
    // the result from running again once a table has been found.
    if (table) return;
    IsConnect = false;
    table = Quill::AdTable::fromCacheText(Preferences::getString(OldAdTableKey));
    if (result) result(AdTable());
}

void AdManager::awaitTable(AdController& slot) {
    addOnce(StartExecute, slot);
}

void AdManager::Judge(int setting, const Choice& result) {
    const Row* row = table ? table->rowFor(setting) : nullptr;
    // A result of 0 can come with a row, when the placement is off or the draw fell outside the
    // shares, or without one, when no row matches.
    result(row ? row->drawNetwork() : 0, row);
}

const AdManager::Row* AdManager::GetAdStatus(int index) {
    if (!table || index < 0 || index >= std::ssize(table->adList)) return nullptr;
    const auto& row = table->adList[index];
    return row ? &*row : nullptr;
}

const AdManager::Row* AdManager::GetAdStatus(AdSetting adSetting) {
    return table ? table->rowFor(static_cast<int>(adSetting)) : nullptr;
}

void AdManager::RegisterAdController(AdController* slot) {
    if (slot) addOnce(adController, *slot);
}

Slots AdManager::slots() {
    // Works on a copy, so callers may loop over it while slots register.
    Slots living = adController;
    std::erase_if(living, [](const Weak<AdController>& slot) { return !slot; });
    return living;
}

void AdManager::CloseAll() {
    for (const auto& slot : slots()) {
        // Tested again because closing one slot may destroy another later in the list.
        if (slot) slot->Close();
    }
}

AdController* AdManager::GetAdController(const std::string& id) {
    for (AdController* slot : slots()) {
        if (slot->Id() == id) return slot;
    }
    return nullptr;
}

::Entity* AdManager::Entity() {
    const AdManager* manager = Instance();
    return manager ? &manager->entity() : nullptr;
}

const AdInfomation* AdManager::AdInfomationData() {
    const AdManager* manager = Instance();
    return manager ? &manager->adInfomation : nullptr;
}

}  // namespace Quill::Android::Ad
