/*
 * Fetches a record by its typed id and hands it to a board screen through the references in
 * `target_`. `LoadSuccess` stores the record there, and `KifuPlayGo` changes scene if there is
 * one. The `LoadData` that takes handlers lets other callers use the same request and treat the
 * reply in their own way.
 */
#include "play/replay/record_set_up.h"

#include "runtime/text_fields.h"
#include "server/services/server_send.h"
#include "shell/language.h"
#include "shell/scene_changer.h"

namespace {

constexpr LocalizedText loaded{"ロードに成功したよ", "The record is loaded.", "棋谱已载入。"};
constexpr LocalizedText unplayable{"棋譜の形式が正しくないよ", "The record's format is not valid.", "棋谱格式不正确。"};
constexpr LocalizedText missing{"通信エラーまたは該当の棋譜データが無いよ", "No connection, or no such record.",
                                "通信错误，或没有该棋谱。"};

}  // namespace

void RecordSetUp::LoadData() {
    const std::optional<int> typed = TextFields::toInt(idInputField.text.get());
    if (!typed) return;
    LoadData(
        *typed, [this](const KifuData& data) { LoadSuccess(data); }, [this](int code) { LoadFailure(code); });
}

void RecordSetUp::LoadData(int value, Success success, Failure failure) {
    // Set before the request goes out, because `LoadSuccess` copies it into the target beside the
    // record.
    id = value;
    BoardGame::ServerSend::LoadKifuDataFromId(value, guarded(std::move(success)), guarded(std::move(failure)));
}

void RecordSetUp::LoadSuccess(const KifuData& data) {
    // A late reply must not swap the record of a screen that is already opening.
    if (SceneChanger::changing()) return;
    target_.kifuData = data;
    target_.id = id;
    showLoaded();
}

void RecordSetUp::LoadFailure(int code) {
    dataText.text = (code == BoardGame::ServerSend::UnplayableRecord ? unplayable : missing).str();
    successButton.hide();
}

void RecordSetUp::showLoaded() {
    dataText.text = loaded.str();
    successButton.show();
}

// A failed load only hides the button and leaves an earlier record in the target. This empties the
// target as well, so `KifuPlayGo` does nothing until another record is stored.
void RecordSetUp::withdraw() {
    target_.kifuData.reset();
    dataText.text = "";
    successButton.hide();
}

void RecordSetUp::KifuPlayGo() const {
    if (target_.kifuData) SceneChanger::SceneChangeStart(target_.scene);
}
