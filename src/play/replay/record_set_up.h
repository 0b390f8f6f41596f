#pragma once

#include <functional>
#include <optional>

#include "play/replay/mining_batch.h"
#include "runtime/component.h"
#include "shell/scene_name.h"

/// The base of the screens on which a record is chosen: it fetches one by its id, and hands it to a board screen.
class RecordSetUp : public Component {
public:
    using Success = std::function<void(const KifuData&)>;
    using Failure = std::function<void(int)>;

    /// Asks the server for the record whose id is typed, if that is a number.
    void LoadData();
    /// Neither handler is called once the screen has gone.
    void LoadData(int value, Success success, Failure failure);
    /// Makes `data` the record that the board screen will show.
    void LoadSuccess(const KifuData& data);
    /// `code` is a `ServerSend::LoadFailure`.
    void LoadFailure(int code);
    /// Says that a record has come, and offers the way on.
    void showLoaded();
    /// Takes back the record that was handed over.
    void withdraw();

    /// Opens the board screen, if it has a record.
    void KifuPlayGo() const;

    /// The id last asked of the server.
    int id = 0;
    TextField idInputField{*this, "idInputField"};
    Label dataText{*this, "dataText"};
    Button successButton{*this, "successButton", [this] { goOn(); }, hidden};
    /// For developers.
    MiningBatch miningBatch{*this};

protected:
    /// A board screen and its hand-over fields.
    struct Target {
        SceneName scene;
        std::optional<KifuData>& kifuData;
        int& id;
    };

    explicit RecordSetUp(Target target) : target_(target) {}

    /// What `successButton` does.
    virtual void goOn() { KifuPlayGo(); }

    Button load{*this, "LoadData", [this] { LoadData(); }};

private:
    Target target_;
};
