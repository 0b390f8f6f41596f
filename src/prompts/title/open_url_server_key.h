#pragma once

#include <string>

#include "runtime/component.h"
#include "runtime/host.h"
#include "runtime/ui/widgets.h"
#include "server/settings/server_settings.h"

/// The button for the link that the server's settings name.
class OpenUrlServerKey : public Component {
public:
    static void Open() {
        const std::string url = ServerSettings::ServerTitleOpenUrl;
        if (!url.empty()) Host::current().openAddress(url);
    }

private:
    Button link{*this, "OpenUrlServerKey", Open};
};
