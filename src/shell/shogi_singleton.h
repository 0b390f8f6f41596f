#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/stage_manager.h"
#include "engine/book/jouseki_data.h"
#include "runtime/component.h"
#include "shell/game_setting.h"
#include "shell/scene_name.h"

/// What the whole run shares: the play settings, the built-in problems and the opening book.
class ShogiSingleton : public Component {
public:
    using SceneName = ::SceneName;

    static inline Weak<ShogiSingleton> instance;

    GameSetting gameSetting;
    /// Null until the first frame.
    std::unique_ptr<StageManager> stageManager;
    std::vector<JousekiData> jousekiData = JousekiData::shipped();
    bool jousekiLoaded = false;

    static constexpr int CpuLevelMax = 14;
    using LevelLabels = std::array<const char*, CpuLevelMax>;
    static const LevelLabels playerStrings, enplayerStrings, cnplayerStrings;

    using TacticsLabels = std::array<const char*, 2>;
    static const TacticsLabels cpuTacticsStrings, encpuTacticsStrings, cncpuTacticsStrings;

    /// The labels above in the language of the interface, ready for a drop-down list.
    static std::vector<std::string> levelLabels();
    static std::vector<std::string> tacticsLabels();

    static void SleepSetting(bool notSleep);

protected:
    void onWake() override;
    void onStart() override;

private:
    Routine JousekiDataLoad();
};
