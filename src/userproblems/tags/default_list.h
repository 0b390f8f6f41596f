#pragma once

#include <string>
#include <vector>

#include "runtime/ui/dialog.h"
#include "runtime/ui/list.h"
#include "userproblems/tags/text_add.h"
#include "util/ui/dismiss_button.h"

class DefaultList;

/// One offered tag. It is `selected` while the tag is chosen.
class TagItem : public Button {
public:
    TagItem(Bindable& owner, DefaultList& panel, std::string tag);

    void Push();
    void SetOnOff(bool flag) { selected = flag; }

private:
    DefaultList& df;
};

/// The chip of one chosen tag; a tap removes it.
class DecisionTagItem : public Button {
public:
    DecisionTagItem(Bindable& owner, DefaultList& panel, std::string tag);

    const std::string& GetText() const { return text; }
    void DeleteTag();

private:
    DefaultList& df;
};

/// The tag chooser: a dialog that edits a tag text. It offers the tags of the newest problems, most used first, and
/// lets the player type others. Show it to open it; read the target once it is hidden.
///
/// Switching an offered tag writes the target at once. Typed tags reach it with the next such switch or with
/// `DecisionButton`.
class DefaultList : public Dialog {
public:
    static constexpr int Yoko = 2;  ///< Columns of the offer.
    static constexpr int TagMax = 3;

    DefaultList(Bindable& owner, std::string name, Property<std::string>& target);

    /// Switches an offered tag, and answers whether it is now chosen. One beyond `TagMax` is refused.
    bool PushItem(bool flag, const std::string& text);
    /// Chooses a tag without touching the target. False for one already chosen, or beyond `TagMax`.
    bool GenerateDecisionTag(const std::string& text);
    /// Drops a chosen tag without touching the target.
    void DeleteTag(const std::string& text);

    void DecisionButton();
    void CloseButton();

    /// The chosen tags as a tag text.
    std::string selectString() const;
    bool offers(const std::string& text) const;

    /// Offered while the hub has fetched no problems.
    std::vector<std::string> defaultTagList{"1手詰め", "3手詰め", "5手詰め"};

    List<TagItem> tagItemList{*this, "tagItemList"};
    List<DecisionTagItem> decisionTagItemList{*this, "decisionTagItemList"};
    TextAdd textAdd{*this};

private:
    void open();
    void buildOffer();
    void choose(std::vector<std::string> tags);

    Property<std::string>& targetText;
    std::vector<std::string> chosen;
    bool offerBuilt = false;

    Property<int> columns{*this, "columns", Yoko};
    Button decide{*this, "DecisionButton", [this] { DecisionButton(); }};
    DismissButton close{*this, "CloseButton", [this] { CloseButton(); }};
};
