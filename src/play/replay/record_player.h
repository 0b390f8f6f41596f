#pragma once

#include <optional>

#include "play/replay/record_stepper.h"

/// What replay and lessons share: a board that only shows the record it was handed.
class RecordPlayer : public GameControllerBase {
public:
    RecordStepper stepper{*this};

protected:
    /// Without a record, the screen leaves for `setUpScene`, where one is chosen.
    RecordPlayer(std::optional<KifuData> handedOver, int id, SceneName setUpScene);

    void setUp() final;
    void PlayerTypeInitialize() override { playerTypes = RecordStepper::playersOf(*shown); }
    /// The board stands in the start position, and `stepper` has still to be opened.
    virtual void open(const KifuData& record) = 0;

    Label titleText{*this, "titleText"};

private:
    const std::optional<KifuData> shown;
    const SceneName setUpScene;
    Label idText{*this, "idText"};
};
