#pragma once

#include <span>
#include <string>

#include "runtime/component.h"

/// Draws the network of the package's banner by the server's shares. Only the first to start in a run acts.
class AdMobManager : public Component {
public:
    enum class AdPercentType { AdMob, Nend, None };

    static inline bool Init = false;

    AdMobManager();

    void BannerOpen() const;
    void RequestBanner() const;

    /// By the device's language, not its country.
    static bool JPUser();
    /// An index drawn by weight; the last when all weights are 0.
    static int OneChoose(std::span<const float> probs);

    std::string Android_Banner;

protected:
    void onStart() override;
};
