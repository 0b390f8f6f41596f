#pragma once

#include "prompts/server_dialogs/server_data_dialog_base.h"
#include "runtime/ui/dialog.h"
#include "util/ui/back_key_claim.h"

namespace Quill::Android {

/// Shows its record as the phone's alert.
class ServerDataDialogNormal : public ServerDataDialogBase {
public:
    explicit ServerDataDialogNormal(DialogId id) : ServerDataDialogBase(id) {}
};

/// The same, passing over the records that are meant for another stage.
class ServerDataDialogStage : public ServerDataDialogBase {
public:
    ServerDataDialogStage(DialogId id, int stageNumber) : ServerDataDialogBase(id), stage(stageNumber) {}

    int stage;

protected:
    bool JudgeDialogIfType(DialogIfType ifType, int ifValue) const override;
};

/// Shows its record in the game's own look, with the left and the centre button.
class ServerDataDialogVGUI : public ServerDataDialogBase {
public:
    explicit ServerDataDialogVGUI(DialogId id) : ServerDataDialogBase(id) {}

protected:
    bool UseAlertDialog() const override { return false; }
    void present(DialogId, const AlertDialog::Paramater&, const DialogDto& record) override;
    void OnCommonButton(DialogButtonType buttonType, int _int, const std::string& _string) override;

private:
    ::Dialog root{*this, "serverDialog", "dialogs/ServerDialog.qml"};
    Label title{root, "title"};
    Label message{root, "message"};
    Button leftButton{root, "OnLeftButton", [this] { OnLeftButton(); }};
    Button centerButton{root, "OnCenterButton", [this] { OnCenterButton(); }};
    /// As with the phone's alert, the back key gives no answer.
    BackKeyClaim backKey{root};
};

}  // namespace Quill::Android
