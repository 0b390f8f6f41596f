/*
 * Fills a stage button with its number and saved best time.
 */
#include "catalogue/stage_list/stage_node.h"

#include "shell/save_data.h"
#include "shell/time_text.h"

StageNode::StageNode(Bindable& owner) : Button(owner, "stage") {
    // The list plays the sound as the press begins.
    silent = true;
}

void StageNode::SetInfo(int stageNum) {
    _stageNum = stageNum;
    mainText.text = std::to_string(stageNum);
    const int best = SaveData::BestScoreLoad(stageNum);
    // A best time of 0 is left blank unless the star is showing; a cleared stage then shows a time
    // of zero.
    bestTimeText.text = best != 0 || starIcon.visible() ? GetTimeString(static_cast<float>(best), true) : "";
}
