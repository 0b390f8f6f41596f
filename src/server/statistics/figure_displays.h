#pragma once

#include "runtime/component.h"
#include "runtime/ui/widgets.h"
#include "server/statistics/statistics_services.h"

// Labels over the overall figures. A load that fails leaves them as they were.

/// Shows the player's count of excellent shots when it starts.
class LoadCommonManager : public Component {
public:
    Label excellentText{*this, "excellentText"};

protected:
    void onStart() override;
};

/// Shows the average score and the success rate of the player and of everybody.
class LoadHistoryCommonManager : public Component {
public:
    void ServerScoreActive();

    Label loadHistoryCommonUserAvgScoreText{*this, "loadHistoryCommonUserAvgScoreText", hidden};
    Label loadHistoryCommonUserFailureRateText{*this, "loadHistoryCommonUserFailureRateText", hidden};
    Label loadHistoryCommonAllAvgScoreText{*this, "loadHistoryCommonAllAvgScoreText", hidden};
    Label loadHistoryCommonAllFailureRateText{*this, "loadHistoryCommonAllFailureRateText", hidden};
    Label AvgScoreText{*this, "AvgScoreText"};
    Label FailureRateText{*this, "FailureRateText"};

private:
    Quill::WebService::Result<Quill::WebService::LoadHistoryCommon> showIn(Label& average, Label& success,
                                                                           const char* prefix);
};

class LoadShogiHistoryCommonManager : public LoadHistoryCommonManager {};
