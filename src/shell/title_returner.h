#pragma once

#include "runtime/component.h"
#include "runtime/ui/widgets.h"

/// Leads from its screen back to the title, by the back key and by the button `Title`.
class TitleReturner : public Component {
public:
    /// Does nothing once the account has been deleted.
    static void Title();

protected:
    void onStart() override;

private:
    Button back{*this, "Title", Title};
};
