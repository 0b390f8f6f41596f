#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/android/alert_dialog.h"
#include "server/services/service_records.h"

namespace Quill::Android {

/// Which of the title screen's components a dialog record is for.
enum class DialogId { Initialize = 1, InGame = 2, StageReached = 3 };
enum class DialogIfType { VersionUp = 1, Stage = 2 };
enum class DialogIncentiveType { Test = 1 };
enum class DialogButtonType { None = 0, Url = 1, ApplicationQuit = 2 };

/// Shows the first of the server's dialog records that has this component's id and whose condition holds.
class ServerDataDialogBase : public Component {
public:
    using Reply = WebService::DialogJsonObject;
    using DialogDto = Reply::DialogDto;
    using Built = std::function<void(DialogId, const AlertDialog::Paramater&, const DialogDto&)>;

    /// The one show counter of all records.
    static constexpr const char* CountTypeKey = "Quill.ServerDataDialogBase.CountTypeKey";

    /// Kept for the run, once a load has succeeded.
    static inline std::optional<Reply> DialogJsonObject;
    /// The alert that was built last.
    static inline std::optional<AlertDialog::Paramater> Dialog;

    /// Answers at once when the records are held, and with null when they could not be loaded.
    static void LoadData(WebService::Result<Reply> result = {});
    static std::optional<DialogDto> GetDialogDto(std::size_t index);

    /// Nothing when no records are held at all.
    virtual std::optional<std::vector<DialogDto>> GetGroupByDialogDto(DialogId id) const;
    virtual std::optional<DialogDto> ActiveDialogDto() const;

    virtual void OnClick();
    virtual void ShowDialog();
    /// Loads the records, builds the alert of the active one and hands it to `result`; with none, does nothing.
    virtual void SetDialog(DialogId id, Built result);

    // What the three buttons do, for that record or for the active one.
    virtual void OnLeftButton(const std::optional<DialogDto>& dialogDto);
    virtual void OnCenterButton(const std::optional<DialogDto>& dialogDto);
    virtual void OnRightButton(const std::optional<DialogDto>& dialogDto);
    void OnLeftButton() { OnLeftButton(ActiveDialogDto()); }
    void OnCenterButton() { OnCenterButton(ActiveDialogDto()); }
    void OnRightButton() { OnRightButton(ActiveDialogDto()); }

    DialogId dialogId;
    /// Whether being enabled shows the dialog; otherwise it only fetches the records ahead.
    bool showOnEnable = true;
    bool onClick = false;
    std::optional<DialogDto> LastDialogDto;

protected:
    explicit ServerDataDialogBase(DialogId id);

    virtual bool UseAlertDialog() const { return true; }
    /// For a variant that draws the dialog itself.
    virtual void present(DialogId, const AlertDialog::Paramater&, const DialogDto&) {}
    virtual void OnCommonButton(DialogButtonType buttonType, int _int, const std::string& _string);
    virtual bool JudgeDialogIfType(DialogIfType ifType, int ifValue) const;

    void onEnable() override;

private:
    /// Checks the record's switch, period, country and count, and moves the counter on when it may be shown.
    static bool admit(const DialogDto& record);
    AlertDialog::Paramater buildAlert(const DialogDto& record);
    void act(Wire::Number type, Wire::Number number, const std::string& text);

    /// The records of the alerts built, by the id that their buttons send back.
    std::map<std::string, DialogDto> _keyValue;
};

}  // namespace Quill::Android
