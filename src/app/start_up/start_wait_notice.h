#pragma once

#include <string>

#include "runtime/component.h"
#include "runtime/ui/widgets.h"

/// Says on the splash what the start waits for, once it has waited for a second.
class StartWaitNotice : public Component {
public:
    static constexpr double silentSeconds = 1;

protected:
    void onUpdate() override;

private:
    Panel startWait{*this, "startWait", hidden};
    /// The key of the text that names what is awaited.
    Property<std::string> sentence{startWait, "sentence", "startWaitServer"};
};
