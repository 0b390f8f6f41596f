/*
 * Checks how tags are ranked, chosen and typed, and when the posting form may be sent. The chooser
 * and the form are built on a bare screen component without a server, and the tests work them
 * through their named widgets. The chooser keeps its own selection and hands it on as one
 * slash-separated text through the target property.
 */
#include "tests/support/widget_path.h"
#include "tests/support/world_test.h"
#include "userproblems/editor/posting/post_form.h"
#include "userproblems/handover.h"
#include "userproblems/tags/default_list.h"
#include "userproblems/tags/tag_text.h"

namespace {

// Ties follow neither the alphabet nor the first appearance. In the second case b and d are both
// used twice and d comes first, yet a, c and f, used once each, keep their order. A stable sort by
// count would therefore change what is offered. The last case drops blank parts but keeps the
// spaces within a tag and before it.
TEST(Tags, AreRankedByUseAndTiesByTheExchangeOrder) {
    const std::pair<const char*, const char*> cases[] = {
        {"a/b/b/c/b/a", "b/a/c"},   {"a/b/b/c/d/d/e/e/e/f", "e/d/b/a/c/f"}, {"a/a/b/b/c", "b/a/c"}, {"a/b/c", "a/b/c"},
        {" /　//a b/ c", "a b/ c"},
    };
    for (const auto& [used, offered] : cases) {
        std::vector<std::string> tags;
        for (const TagAndCount& tag : rankTags(TagText::split(used))) tags.push_back(tag.tagText);
        EXPECT_EQ(TagText::join(tags), offered);
    }
}

class WidgetTest : public WorldTest {
protected:
    static void tap(const Bindable& owner, const std::string& name) { click(widgetAt(owner, name)); }
    static void type(const Bindable& owner, const std::string& name, const std::string& text) {
        widgetAt(owner, name).receive("edit", text);
    }
};

class TagChooser : public WidgetTest {
protected:
    void add(const std::string& tag) {
        type(chooser, "inputedText", tag);
        tap(chooser, "TextAddButton");
    }

    // The order of these members matters: the property is built on the screen, and the chooser
    // refers to both.
    Component screen;
    Property<std::string> target{screen, "target"};
    DefaultList chooser{screen, "tagChooser", target};
};

// The offered tags are b, 手詰め, c and d, with b first because two problems use it. The target's
// 3手詰め must not select 手詰め, as tags compare whole.
TEST_F(TagChooser, OffersTheNewestProblemsTagsAndRefusesAFourth) {
    HubHandover::problemList = {{.tag = "手詰め/b"}, {}, {.tag = "c/b/d"}};
    target = "3手詰め";
    chooser.show();
    ASSERT_EQ(chooser.tagItemList.size(), 4);
    for (const auto& item : chooser.tagItemList) EXPECT_FALSE(item->selected);

    // With 3手詰め already chosen, b and c fill the three places, so the click on d changes nothing.
    for (const int index : {0, 2, 3}) click(chooser.tagItemList[index]);
    EXPECT_EQ(target.get(), "3手詰め/b/c");
    EXPECT_FALSE(chooser.tagItemList[3].selected);

    click(chooser.decisionTagItemList[1]);
    EXPECT_EQ(target.get(), "3手詰め/c");
    EXPECT_FALSE(chooser.tagItemList[0].selected);
}

// The second a is ignored as a duplicate and d is refused as a fourth tag. After the two removals
// only b is left, so a is accepted again and now stands behind it. The target stays empty until
// the decision button is tapped.
TEST_F(TagChooser, ARemovedTagCanBeTypedAgain) {
    chooser.show();
    for (const char* tag : {"a", "a", "b", "3手詰め", "d"}) add(tag);
    EXPECT_EQ(chooser.selectString(), "a/b/3手詰め");
    EXPECT_TRUE(chooser.tagItemList[1].selected);

    click(chooser.decisionTagItemList[0]);
    tap(chooser, "DeleteTagButton");
    add("a");
    EXPECT_EQ(target.get(), "");
    tap(chooser, "DecisionButton");
    EXPECT_EQ(target.get(), "b/a");
}

TEST_F(TagChooser, ExplainsForASecondWhyAnEntryWasEmptied) {
    chooser.show();
    for (const char* entry : {"a/b", "a\\", "　"}) {
        add(entry);
        EXPECT_EQ(chooser.textAdd.inputField.text.get(), "");
        EXPECT_TRUE(chooser.textAdd.outMassege.visible());
        // Slightly more than the second for which the message stays.
        wait(1.1);
        EXPECT_FALSE(chooser.textAdd.outMassege.visible());
    }
    EXPECT_EQ(chooser.selectString(), "");
}

using PostFormTest = WidgetTest;

// The texts alone don't allow sending; the check must have passed as well.
TEST_F(PostFormTest, CanBeSentOnlyWhileAllFourConditionsHold) {
    Component screen;
    PostForm form(screen, {});
    const Button& post = widgetAt<Button>(form, "EditDataSendButton");
    form.fillFrom({.title = "頭金", .user_comment = "基本です", .tag = "a/b"});
    form.show();
    EXPECT_FALSE(post.enabled);
    form.setCondition(PostForm::checked, true);
    EXPECT_TRUE(post.enabled);

    // Each bad text breaks a single condition and the x mends it, so every case starts from a form
    // that can be sent.
    for (const auto& [field, text] : {std::pair{"postTitle", "a/b"}, {"postTitle", "　"}, {"postComment", ""}}) {
        type(form, field, text);
        EXPECT_FALSE(post.enabled) << field << text;
        type(form, field, "x");
        EXPECT_TRUE(post.enabled);
    }

    // The taps build on one another: c and d are equally good as tags but end differently, so
    // these rows can't be reordered.
    for (const auto& [tag, complete] : {std::pair{"\\", true}, {"c", true}, {"d", false}, {"", false}}) {
        type(form, "postTag", tag);
        tap(form, "EditTagButton");
        EXPECT_EQ(post.enabled, complete) << tag;
    }
}

}  // namespace
