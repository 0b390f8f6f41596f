/*
 * Shows the server's dialog records as alerts and carries out what their buttons ask for. Being
 * enabled or clicked leads through ShowDialog() and SetDialog() to LoadData(), and once the
 * records are held, the first fitting one is built into an alert, checked by admit() and shown. A
 * button press comes back as a message with the alert's id, which finds the record again and ends
 * in OnCommonButton(). The loaded records, the last alert and the stored show counter are shared
 * by all components of this kind.
 */
#include "prompts/server_dialogs/server_data_dialog_base.h"

#include "platform/uuid.h"
#include "runtime/host.h"
#include "server/services/service.h"
#include "shell/quit_guard.h"

namespace Quill::Android {

namespace {

using DialogDto = ServerDataDialogBase::DialogDto;

// The stored counter and a record's countType use the same numbers. Once the counter reads
// stopped, admit() refuses before it writes anything, so no step here leads out of that state.
enum CountType : int { stopped = -2, untilLeftButton = -1, everyTime = 0, once = 1 };
enum CountryType : int { onlyJapan = 1, onlyElsewhere = 2 };

constexpr const char* leftMessage = "LeftButtonListner";
constexpr const char* centerMessage = "CenterButtonListner";
constexpr const char* rightMessage = "RightButtonListner";

// Saved at once, because the button action that follows may quit the app.
void storeCount(CountType count) {
    Preferences::setInt(ServerDataDialogBase::CountTypeKey, count);
    Preferences::save();
}

}  // namespace

// The handlers are virtual and called through member pointers, so a subclass's override is the one
// that runs. An id that is not in _keyValue, as from another component's alert, is ignored.
ServerDataDialogBase::ServerDataDialogBase(DialogId id) : dialogId(id) {
    const auto listen = [this](const char* message,
                               void (ServerDataDialogBase::*press)(const std::optional<DialogDto>&)) {
        onMessage(message, [this, press](const std::string& alertId) {
            if (const auto found = _keyValue.find(alertId); found != _keyValue.end()) (this->*press)(found->second);
        });
    };
    listen(leftMessage, &ServerDataDialogBase::OnLeftButton);
    listen(centerMessage, &ServerDataDialogBase::OnCenterButton);
    listen(rightMessage, &ServerDataDialogBase::OnRightButton);
}

// Only a successful reply is kept. After a failure the next call asks the service again, and the
// caller is given null.
void ServerDataDialogBase::LoadData(WebService::Result<Reply> result) {
    if (DialogJsonObject) {
        if (result) result(&*DialogJsonObject);
        return;
    }
    WebService::Service::LoadDialog([result = std::move(result)](const Reply* reply) {
        if (reply) DialogJsonObject = *reply;
        if (result) result(reply);
    });
}

std::optional<DialogDto> ServerDataDialogBase::GetDialogDto(std::size_t index) {
    if (!DialogJsonObject || index >= DialogJsonObject->list.size()) return std::nullopt;
    return DialogJsonObject->list[index];
}

// A group without matches is an empty vector, which differs from nullopt: that means there are no
// records to search.
std::optional<std::vector<DialogDto>> ServerDataDialogBase::GetGroupByDialogDto(DialogId id) const {
    if (!DialogJsonObject || DialogJsonObject->list.empty()) return std::nullopt;
    std::vector<DialogDto> group = DialogJsonObject->list;
    std::erase_if(group, [id](const DialogDto& record) { return record.id != static_cast<int>(id); });
    return group;
}

// The order of the server's list decides between several matches. A record without ifType fits at
// once, and a missing ifValue counts as 0. Switch, period, country and counter play no part until
// admit().
std::optional<DialogDto> ServerDataDialogBase::ActiveDialogDto() const {
    for (const DialogDto& record : GetGroupByDialogDto(dialogId).value_or(std::vector<DialogDto>())) {
        if (!record.ifType || JudgeDialogIfType(DialogIfType{*record.ifType}, record.ifValue.value_or(0)))
            return record;
    }
    return std::nullopt;
}

// VersionUp holds while the installed version code is below ifValue: with 120, version 119 fits
// and 120 does not. The other conditions pass here and are left to overrides.
bool ServerDataDialogBase::JudgeDialogIfType(DialogIfType ifType, int ifValue) const {
    return ifType != DialogIfType::VersionUp || Utility::VersionCode() < ifValue;
}

void ServerDataDialogBase::onEnable() {
    // LoadData() gets an empty callback here, which is why it tests `result` before each call.
    showOnEnable ? ShowDialog() : LoadData();
}

void ServerDataDialogBase::OnClick() {
    if (onClick) ShowDialog();
}

void ServerDataDialogBase::ShowDialog() {
    SetDialog(dialogId, [this](DialogId id, const AlertDialog::Paramater& alert, const DialogDto& record) {
        // admit() may move the counter on, so it must run just once for each showing. It comes
        // after the alert is built, so LastDialogDto and Dialog are set even for a refused record.
        if (!admit(record)) return;
        present(id, alert, record);
        if (UseAlertDialog()) AlertDialog::Show(alert);
    });
}

void ServerDataDialogBase::SetDialog(DialogId id, Built result) {
    // The reply itself is not needed: after a failed load no records are held, and
    // ActiveDialogDto() finds nothing.
    LoadData(guarded([this, id, result = std::move(result)](const Reply*) {
        const std::optional<DialogDto> record = ActiveDialogDto();
        if (!record) return;
        LastDialogDto = record;
        Dialog = buildAlert(*record);
        if (result) result(id, *Dialog, *record);
    }));
}

AlertDialog::Paramater ServerDataDialogBase::buildAlert(const DialogDto& record) {
    using Button = AlertDialog::Paramater::Button;
    // A fresh id for each alert ties its buttons to the record it was built from, even if another
    // alert is built before the press.
    const std::string alertId = newUuid();
    _keyValue.emplace(alertId, record);

    const bool japanese = Utility::Japanese();
    const auto button = [&](Wire::Number active, const std::string& text, const std::string& textEn,
                            const char* message) {
        // An active value of 0 leaves the button out of the alert.
        return active == 0 ? std::optional<Button>() : Button{japanese ? text : textEn, &entity(), message, alertId};
    };
    return {R::drawable::none,
            japanese ? record.title : record.titleEn,
            japanese ? record.message : record.messageEn,
            button(record.leftActive, record.leftText, record.leftTextEn, leftMessage),
            button(record.centerActive, record.centerText, record.centerTextEn, centerMessage),
            button(record.rightActive, record.rightText, record.rightTextEn, rightMessage)};
}

bool ServerDataDialogBase::admit(const DialogDto& record) {
    const DateTime now = Clock::now();
    // Both ends of the period still count as inside it.
    if (record.active != 1 || now < record.startDatetime || now > record.endDatetime) return false;
    // Each language setting refuses just the one opposite value, so a countryType other than 1 or
    // 2 is shown everywhere.
    if (record.countryType == (Utility::Japanese() ? onlyElsewhere : onlyJapan)) return false;

    const int countType = record.countType.value_or(everyTime);
    // With nothing stored yet, the record's own countType stands in. For countType 1 the first
    // call thus reads 1, stores -2 and admits; the next reads -2 and refuses.
    const int stored = Preferences::getInt(CountTypeKey, countType);
    if (stored == stopped) return false;
    if (countType == everyTime) {
        storeCount(everyTime);
    } else if (stored == once) {
        storeCount(stopped);
    }
    return true;
}

void ServerDataDialogBase::OnLeftButton(const std::optional<DialogDto>& dialogDto) {
    if (Preferences::getInt(CountTypeKey) == untilLeftButton) storeCount(stopped);
    if (dialogDto) act(dialogDto->leftType, dialogDto->leftInt, dialogDto->leftString);
}

void ServerDataDialogBase::OnCenterButton(const std::optional<DialogDto>& dialogDto) {
    if (dialogDto) act(dialogDto->centerType, dialogDto->centerInt, dialogDto->centerString);
}

void ServerDataDialogBase::OnRightButton(const std::optional<DialogDto>& dialogDto) {
    if (dialogDto) act(dialogDto->rightType, dialogDto->rightInt, dialogDto->rightString);
}

// A missing type becomes 0, which is None, so the button then does nothing more.
void ServerDataDialogBase::act(Wire::Number type, Wire::Number number, const std::string& text) {
    OnCommonButton(DialogButtonType{type.value_or(0)}, number.value_or(0), text);
}

// The type is a number from the server cast unchecked to the enum; one that is unknown matches
// neither line and has no effect.
void ServerDataDialogBase::OnCommonButton(DialogButtonType buttonType, int, const std::string& _string) {
    if (buttonType == DialogButtonType::ApplicationQuit) QuitGuard::quit();
    if (buttonType == DialogButtonType::Url) Host::current().openAddress(_string);
}

}  // namespace Quill::Android
