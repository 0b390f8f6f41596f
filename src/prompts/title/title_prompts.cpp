/*
 * Puts the title screen's dialogs, update prompt and link button into the World in one call; the
 * stage dialog's StageClear value is worked out once, when this runs.
 */
#include "prompts/title/title_prompts.h"

#include "prompts/server_dialogs/server_data_dialogs.h"
#include "prompts/title/market_induction.h"
#include "prompts/title/open_url_server_key.h"
#include "shell/stage_progress.h"

void addTitlePrompts() {
    using namespace Quill::Android;
    World::add<AlertDialog>();
    World::add<ServerDataDialogNormal>(DialogId::Initialize);
    World::add<ServerDataDialogVGUI>(DialogId::InGame);
    World::add<ServerDataDialogStage>(DialogId::StageReached, StageProgress::StageClear(Difficulty::Easy));
    World::add<MarketInduction>();
    World::add<OpenUrlServerKey>();
}
