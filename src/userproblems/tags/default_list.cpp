#include "userproblems/tags/default_list.h"

#include <algorithm>

#include "userproblems/handover.h"
#include "userproblems/tags/tag_text.h"

TagItem::TagItem(Bindable& owner, DefaultList& panel, std::string tag)
    : Button(owner, "TagItem", [this] { Push(); }), df(panel) {
    text = std::move(tag);
}

void TagItem::Push() {
    df.PushItem(!selected, text);
}

DecisionTagItem::DecisionTagItem(Bindable& owner, DefaultList& panel, std::string tag)
    : Button(owner, "DecisionTagItem", [this] { DeleteTag(); }), df(panel) {
    text = std::move(tag);
}

void DecisionTagItem::DeleteTag() {
    if (df.offers(text)) {
        df.PushItem(false, text);
    } else {
        df.DeleteTag(text);
    }
}

DefaultList::DefaultList(Bindable& owner, std::string name, Property<std::string>& target)
    : Dialog(owner, std::move(name), "dialogs/TagChooser.qml"), targetText(target) {
    onShown += [this] { open(); };
}

bool DefaultList::PushItem(bool flag, const std::string& text) {
    if (!flag) {
        DeleteTag(text);
    } else if (!GenerateDecisionTag(text)) {
        return false;
    }
    targetText = selectString();
    return flag;
}

bool DefaultList::GenerateDecisionTag(const std::string& text) {
    if (std::ssize(chosen) >= TagMax || std::ranges::count(chosen, text) > 0) return false;
    std::vector<std::string> tags = chosen;
    tags.push_back(text);
    choose(std::move(tags));
    return true;
}

void DefaultList::DeleteTag(const std::string& text) {
    std::vector<std::string> tags = chosen;
    std::erase(tags, text);
    choose(std::move(tags));
}

void DefaultList::DecisionButton() {
    targetText = selectString();
    CloseButton();
}

void DefaultList::CloseButton() {
    textAdd.inputField.text = "";
    hide();
}

std::string DefaultList::selectString() const {
    return TagText::join(chosen);
}

bool DefaultList::offers(const std::string& text) const {
    return std::ranges::any_of(tagItemList, [&](const auto& item) { return item->text.get() == text; });
}

void DefaultList::open() {
    if (!std::exchange(offerBuilt, true)) buildOffer();
    choose(TagText::split(targetText.get()));
}

void DefaultList::buildOffer() {
    std::vector<std::string> used = defaultTagList;
    if (!HubHandover::problemList.empty()) {
        used.clear();
        for (const QB::UserProblemDto& problem : HubHandover::problemList) {
            std::ranges::move(TagText::split(problem.tag), std::back_inserter(used));
        }
    }
    for (TagAndCount& tag : rankTags(used)) tagItemList.add(*this, std::move(tag.tagText));
}

void DefaultList::choose(std::vector<std::string> tags) {
    chosen = std::move(tags);
    decisionTagItemList.clear();
    for (const std::string& tag : chosen) decisionTagItemList.add(*this, tag);
    for (const auto& item : tagItemList) item->SetOnOff(std::ranges::count(chosen, item->text.get()) > 0);
}
