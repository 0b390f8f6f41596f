#pragma once

#include "runtime/ui/widgets.h"

/// The button of one stage. A node is used again for another stage when the page turns.
class StageNode : public Button {
public:
    explicit StageNode(Bindable& owner);

    /// Writes the number and the best time. Call `SetStar` first.
    void SetInfo(int stageNum);
    void SetCover(bool locked) { cover.setVisible(locked); }
    void SetStar(bool cleared) { starIcon.setVisible(cleared); }

    int stageNum() const { return _stageNum; }
    bool locked() const { return cover.visible(); }

    /// It looks pressed while its release would start the stage.
    Property<bool> pressed{*this, "pressed"};

private:
    Property<int> _stageNum{*this, "stageNum"};
    Label mainText{*this, "mainText"};
    Label bestTimeText{*this, "bestTimeText"};
    Panel cover{*this, "cover"};
    Panel starIcon{*this, "starIcon"};
};
