#pragma once

#include <string>
#include <vector>

#include "play/replay/record_player.h"

/// Plays an opening lesson, with a message for each position.
class JosekiLearn : public RecordPlayer {
public:
    /// The lesson to play, and the id last asked of the server.
    static inline std::optional<KifuData> kifuData;
    static inline int id = 0;

    JosekiLearn();

    static void JosekiSetUpScene() { SceneChanger::SceneChangeStart(SceneName::JosekiLearnSetUp); }

    void MessageChange();
    /// The nearest message before index `now` that says something; empty when there is none.
    std::string MessageSkip(int now) const;

protected:
    void open(const KifuData& lesson) override;
    void onUpdate() override;

private:
    std::vector<std::string> messageStringList;

    Button back{*this, "JosekiSetUpScene", JosekiSetUpScene};
    Panel messageFrame{*this, "messageFrame"};
    Label messageText{messageFrame, "messageText"};
    /// Takes the frame's place where there is no message.
    Panel dummyTextDialog{*this, "dummyTextDialog", hidden};
};
