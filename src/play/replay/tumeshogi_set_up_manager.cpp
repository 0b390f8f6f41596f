/*
 * Fetches a game by its typed id and hands it, with the typed turn numbers, to the problem screen.
 */
#include "play/replay/tumeshogi_set_up_manager.h"

#include "runtime/text_fields.h"
#include "shell/handover.h"

namespace {

int numberIn(const TextField& field) {
    return TextFields::toInt(field.text.get()).value_or(0);
}

}  // namespace

void TumeshogiSetUpManager::LoadTumeshogiData() {
    // The fields are read when the request starts, so typing during the wait does not alter the
    // problem handed over.
    tumeshogiData = {.id = numberIn(idInputField), .startTurn = numberIn(turnField), .te_num = numberIn(teNumField)};
    LoadData(
        tumeshogiData.id, [this](const KifuData& data) { LoadTumeshogiSuccess(data); },
        [this](int code) { LoadFailure(code); });
}

void TumeshogiSetUpManager::LoadTumeshogiSuccess(const KifuData& data) {
    ProblemHandover::kifuData = data;
    ProblemHandover::tumeshogiData = tumeshogiData;
    showLoaded();
}

void TumeshogiSetUpManager::TumeshogiGo() {
    // The handed-over game is no optional here, so one without moves stands for none.
    if (ProblemHandover::kifuData.kifu.empty()) return;
    ProblemHandover::Tutorial = false;
    SceneChanger::SceneChangeStart(SceneName::TumeshogiGame);
}
