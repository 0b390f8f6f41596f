/*
 * Restores the statics of the rating, market and server dialogs before each test, and brings in
 * the server layer through its include.
 */
#pragma once

#include "prompts/rating/rate_dialog.h"
#include "prompts/server_dialogs/server_data_dialog_base.h"
#include "prompts/title/market_induction.h"
#include "tests/support/fresh_statics_server.h"

inline const FreshStatics::Layer freshPrompts{[] {
    using Quill::Android::ServerDataDialogBase;
    FreshStatics::reset(RateDialog::RateSelectFlg, MarketInduction::ShowFlg, ServerDataDialogBase::DialogJsonObject,
                        ServerDataDialogBase::Dialog);
}};
