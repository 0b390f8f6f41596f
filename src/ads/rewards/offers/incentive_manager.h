#pragma once

#include <optional>

#include "runtime/component.h"
#include "runtime/preferences.h"
#include "server/services/incentive_service.h"
#include "util/ui/dismiss_button.h"

/// The server's promotion offers: accepting one opens its address and earns an undo ticket.
class IncentiveManager : public Component {
public:
    using Offer = Quill::WebService::IncentiveDataObject::Status;

    /// What an offer's `incentive_type` can name. Only a `Coin`, or a type beyond these, is rewarded.
    enum ElementType : int {
        None,
        Coin,
        ItemHasteGrowth,
        ItemSuperGrowth,
        ItemFeverGrowth,
        ItemDogsBone,
        ItemRareFeverGrowth
    };

    /// What the player has said to an offer.
    enum Answer : int { Unanswered, Postponed, Settled };

    static void IncentiveGetRecord(int id, int value) { stored("IncentiveGetSave", id) = value; }
    static int IncentiveGetLoad(int id) { return stored("IncentiveGetSave", id); }
    /// The fetches since the offer was postponed.
    static void IncentiveNextRecord(int id, int value) { stored("IncentiveNextSave", id) = value; }
    static int IncentiveNextLoad(int id) { return stored("IncentiveNextSave", id); }

    /// The offer being shown.
    static inline std::optional<Offer> Data;
    /// Set only while an acceptance is being rewarded.
    static inline bool ItemGetFlg = false;
    /// An offer has been shown in this run, and no screen fetches any more.
    static inline bool IncentiveShownFlg = false;

    void YesButton();
    void NoButton();
    void DebugOpenButton() { startRoutine(ServerIncentiveGet(0)); }

protected:
    void onStart() override;

private:
    static Saved<int> stored(const std::string& prefix, int id) { return Saved<int>(prefix + std::to_string(id)); }

    Routine ServerIncentiveGet(float wait);
    void consider(const Offer& offer);
    void DialogSetOpen();
    static void ItemGet();

    /// The highest id shown so far.
    int usedId = -1;

    Dialog incentiveDialog{*this, "incentiveDialog", "dialogs/Offer.qml"};
    Label titleText{incentiveDialog, "titleText"};
    Label titleSubText{incentiveDialog, "titleSubText"};
    Button yesButton{incentiveDialog, "YesButton", [this] { YesButton(); }};
    DismissButton noButton{incentiveDialog, "NoButton", [this] { NoButton(); }};
};
