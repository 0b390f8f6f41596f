/*
 * Gives the game ad objects that load, show and close on the simulated phone, and reports the
 * steps to the receiver named in the load call. A base class runs the sequence and sends the
 * reports, while the forms below it put up a placed card, the full-screen card or the phone's
 * alert. adSupply decides the outcome: it is asked when a load ends, and again at the show of a
 * form that needs a load. Callbacks take shared_from_this, so ads have to be made with
 * make_shared, as define does.
 */
#include <algorithm>
#include <array>
#include <memory>

#include "device/ads/ad_packages.h"
#include "device/ads/ad_supply.h"
#include "device/ads/full_screen_card.h"
#include "device/ads/placed_card.h"
#include "runtime/android_bridge.h"
#include "runtime/host.h"
#include "runtime/world.h"

namespace Device {
namespace {

using AndroidBridge::Arguments;

constexpr const char* kind = "mediation";

/// One object of an ad class. What its ad looks like is left to the three forms below.
class MediatedAd : public std::enable_shared_from_this<MediatedAd> {
public:
    virtual ~MediatedAd() = default;

    // Argument 0 is the receiver and argument 1 the id sent with each event. The rest belongs to
    // prepare, which runs before OnLoadStart goes out.
    void load(const Arguments& arguments) {
        receiver_ = arguments.at(0);
        id_ = arguments.at(1);
        const bool showOnceLoaded = prepare(arguments);
        report("OnLoadStart");
        // The callback holds the ad, which therefore outlives a caller that drops it while
        // loading. The supply is asked when the time is up, not when the load starts.
        loading_ = World::callAfter(adLoadTime, [ad = shared_from_this(), showOnceLoaded] {
            ad->loaded_ = adSupply(kind) != AdSupply::None;
            ad->report(ad->loaded_ ? "OnLoadSuccess" : "OnLoadFailure");
            // There are no values to pass here, so a form whose prepare answers true needs a
            // display that reads none, as in InterstitialAd.
            if (ad->loaded_ && showOnceLoaded) ad->show({});
        });
    }

    void show(const Arguments& arguments) {
        report("OnShowStart");
        // An ad that was loaded stays so through later shows until it is closed. A refusal by
        // display ends in OnShowFailure too.
        const bool showable = !needsLoad() || (loaded_ && adSupply(kind) != AdSupply::FailsToShow);
        report(showable && display(arguments) ? "OnShowSuccess" : "OnShowFailure");
    }

    void close() {
        // Stopped first, so that a load under way does not report its result after the close.
        loading_.stop();
        loaded_ = false;
        remove();
    }

protected:
    /// Reads the values of the load call. Answers whether the ad is to be shown without a further call.
    virtual bool prepare(const Arguments& /*arguments*/) { return false; }
    virtual bool needsLoad() const { return true; }
    virtual bool display(const Arguments& arguments) = 0;
    virtual void remove() {}

    // Called by the forms rather than by close, since each knows whether it had something on
    // screen and when that went away.
    void reportClosed() const {
        report("OnCloseStart");
        report("OnCloseSuccess");
    }

private:
    void report(const char* event) const {
        // The receiver comes from load, so an ad shown without one stays silent.
        if (!receiver_.empty()) World::postMessage(receiver_, event, id_);
    }

    std::string receiver_, id_;
    RoutineHandle loading_;
    bool loaded_ = false;
};

/// Views are laid out in the design, which is drawn as large as it fits in the middle of the screen.
Rect inDesign(Rect pixels) {
    const Vec2 screen = Host::current().screenSize();
    // The smaller ratio lets the whole design fit, and corner is the margin around it. With a
    // design of 640 by 960 on a screen of 1280 by 2400, scale is min(2, 2.5) = 2 and corner is (0,
    // 240), so the pixel (200, 240) becomes (100, 0).
    const float scale = std::min(screen.x / designSize.x, screen.y / designSize.y);
    const Vec2 corner = (screen - designSize * scale) * 0.5f;
    return {(pixels.x - corner.x) / scale, (pixels.y - corner.y) / scale, pixels.width / scale, pixels.height / scale};
}

class PlacedAd : public MediatedAd {
    bool prepare(const Arguments& arguments) override {
        // The call gives edges in screen pixels, not a size: 100, 50, 420, 100 is an area 320 wide
        // and 50 high.
        const float left = arguments.at(2), top = arguments.at(3), right = arguments.at(4), bottom = arguments.at(5);
        area_ = inDesign({left, top, right - left, bottom - top});
        return false;
    }

    bool display(const Arguments& /*arguments*/) override {
        // A card that is already up is kept where it is, so a second show adds none.
        if (!card_) card_ = &PlacedCard::place("mediationBanner", area_);
        return true;
    }

    void remove() override {
        // Without a card there is nothing to close, and no close events go out.
        if (!card_) return;
        card_->entity().destroy();
        reportClosed();
    }

    Rect area_;
    Weak<PlacedCard> card_;
};

class InterstitialAd : public MediatedAd {
    bool prepare(const Arguments& arguments) override { return arguments.at(2); }

    bool display(const Arguments& /*arguments*/) override {
        // Holds the ad, as the card may close after the game has let go of it.
        const auto closed = [this, keepAlive = shared_from_this()] {
            showing_ = false;
            reportClosed();
        };
        if (!FullScreenCard::instance().open({.closed = closed})) return false;
        return showing_ = true;
    }

    void remove() override {
        // The full-screen card is one shared instance, so it is closed only while this ad has it
        // open.
        if (showing_) FullScreenCard::instance().close();
    }

    bool showing_ = false;
};

/// Borrows the phone's alert. Its presses are led through a relay object, so that the ad learns of its close.
class DialogAd : public MediatedAd {
    /// Where each button's receiver stands among the alert's values; its method and its value follow.
    static constexpr std::array<std::size_t, 3> receivers{4, 8, 12};

    // Rewrites the alert's values so that each press passes through the relay. For the first
    // button, value 4 becomes the relay's name and value 5 the text "4"; the relay's handler "4"
    // then sends the press on to the receiver and method that stood there.
    bool display(const Arguments& arguments) override {
        static int dialogsShown = 0;
        remove();
        // The running number gives each relay its own name, by which the alert's messages find it.
        relay_ = &World::addNamed<Component>("DialogAd" + std::to_string(++dialogsShown));

        Arguments relayed = arguments;
        for (const std::size_t at : receivers) {
            const std::string receiver = arguments.at(at), method = arguments.at(at + 1), button = std::to_string(at);
            relay_->onMessage(button,
                              [this, keepAlive = shared_from_this(), receiver, method](const std::string& value) {
                                  // The game gets its answer before the close events, and the
                                  // relay goes last.
                                  World::postMessage(receiver, method, value);
                                  reportClosed();
                                  remove();
                              });
            relayed[at] = relay_->entity().name;
            relayed[at + 1] = button;
        }
        const std::string noExtras;
        relayed.emplace_back(noExtras);
        const auto alert = AndroidBridge::Handle::newObject("com.quillbrook.utility.Dialog");
        return alert && alert->invoke("show", relayed);
    }

    void remove() override {
        if (relay_) relay_->entity().destroy();
    }

    Weak<Component> relay_;
};

class HouseDialogAd : public DialogAd {
    // Shows without a load and without asking the ad supply.
    bool needsLoad() const override { return false; }
};

template <class Form>
void define(std::initializer_list<const char*> classNames) {
    const auto construct = [] {
        // One ad for each constructed object, held by its three methods.
        const auto ad = std::make_shared<Form>();
        return AndroidBridge::Methods{{"load", [ad](const Arguments& arguments) { ad->load(arguments); }},
                                      {"show", [ad](const Arguments& arguments) { ad->show(arguments); }},
                                      {"close", [ad] { ad->close(); }}};
    };
    for (const char* name : classNames) {
        AndroidBridge::define(std::string("com.quillbrook.ad.").append(name), {.construct = construct});
    }
}

}  // namespace

void installMediationClasses() {
    define<PlacedAd>({"MediationBunnerManager", "NendBanner", "InMobiBanner"});
    define<PlacedAd>({"NendIcon", "AsterIcon", "GameFeatIcon", "DirectTapIcon"});
    define<InterstitialAd>({"MediationInterstitialManager", "AdMobInterstitial", "NendInterstitial",
                            "GameFeatInterstitial", "QuillbrookInterstitial"});
    define<DialogAd>({"AdMobDialog", "NendDialog"});
    define<HouseDialogAd>({"AdDialogNormal"});
}

}  // namespace Device
