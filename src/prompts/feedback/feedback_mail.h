#pragma once

#include <optional>
#include <string>
#include <vector>

/// The texts of a mail to the support. They are Japanese for the Japanese interface, and English for any other.
namespace FeedbackMail {

/// The categories, and the questions that each puts to the player.
const std::vector<std::string>& PopupList();
const std::vector<std::string>& Description();

/// The support's address.
std::string MailAddress();

/// What was typed before any at sign, at the mail service's domain; nothing when that part is empty.
std::optional<std::string> completeAddress(const std::string& typed);

/// The `mailto:` link. An unknown category has no questions; the facts about the account and the device still follow.
/// An empty one is left out of the subject too.
std::string link(const std::string& category, const std::string& playerAddress);

}  // namespace FeedbackMail
