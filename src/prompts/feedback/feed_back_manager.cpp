/*
 * Turns the typed address and the chosen category into a mail link and hands it to the host. Each
 * showing runs prepare(), which rewrites the texts and options in the present language.
 * OpenMailer() then either opens the link and hides the form, or ends in GmailError() and leaves
 * the form open.
 */
#include "prompts/feedback/feed_back_manager.h"

#include "prompts/feedback/feedback_mail.h"
#include "runtime/host.h"
#include "runtime/log.h"
#include "runtime/settings.h"
#include "runtime/world.h"
#include "shell/language.h"

namespace {
constexpr double errorSeconds = 2;
constexpr LocalizedText examplePrefix{"例：", "e.g.:", "e.g.:"};
constexpr LocalizedText addressError{"Gmailアドレスを入力してください！", "Please enter the Gmail.",
                                     "Please enter the Gmail."};
}  // namespace

FeedBackManager::FeedBackManager(Bindable& owner) : Dialog(owner, "feedbackForm", "dialogs/FeedbackForm.qml") {
    // At every opening, because the language is chosen on the same screen.
    onShown += [this] { prepare(); };
}

void FeedBackManager::prepare() {
    defaultLabel = examplePrefix.str() + Settings::text("feedback.exampleAddress");
    desLabel.show();
    errorLabel.text = addressError.str();
    errorLabel.hide();
    dropdown.options = FeedbackMail::PopupList();
    // The options have just been replaced, so the last choice is put back by its index. Both
    // languages list three categories, so 0 to 2 pass, and another index leaves the dropdown as it
    // is.
    if (dropDownIndex >= 0 && dropDownIndex < std::ssize(dropdown.options.get())) dropdown.value = dropDownIndex;
}

void FeedBackManager::OpenMailer() {
    const std::string typed = gmailInputField.text;
    const auto address = FeedbackMail::completeAddress(typed);
    // Text equal to the placeholder counts as no address. The raw text is compared, since
    // completion may already have changed it.
    if (!address || typed == defaultLabel.get()) return GmailError();
    gmailInputField.text = *address;
    const std::vector<std::string>& categories = dropdown.options;
    const bool chosen = dropdown.value >= 0 && dropdown.value < std::ssize(categories);
    Host::current().openAddress(FeedbackMail::link(chosen ? categories[dropdown.value] : "", *address));
    hide();
}

void FeedBackManager::GmailError() {
    // Only prepare() shows this label again, so it stays hidden until the next opening, even after
    // the complaint has gone.
    desLabel.hide();
    errorLabel.show();
    // The earlier timer ends first, so that a repeated complaint gets its own full two seconds.
    hideError_.stop();
    hideError_ = World::callAfter(errorSeconds, guarded([this] { errorLabel.hide(); }));
}

void FeedBackManager::OnValueChengeToggle(int index) {
    Debug::Log(std::to_string(index));
    nowSelectToggleIndex = index;
}
