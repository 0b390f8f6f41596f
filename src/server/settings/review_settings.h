/*
 * Keeps the review prompt's numbers, texts and links in the preferences, as two sets of eighteen
 * entries with the same layout, one ending in JP and one in NotJP. A set holds three numbers,
 * three questions with two button texts each, and six links. The entries are static members, each
 * bound to its own key, so there is no object to create, and the code that uses them shares the
 * same values.
 */
#pragma once

#include <string>

#include "runtime/preferences.h"

/// Three review questions, each with an upper and a lower button and their links, for Japan and for elsewhere.
/// The settings table fills them; the game's own prompts have texts of their own.
struct ReviewSettings {
    // Being const fixes the key and not the value: a const Saved can still be assigned, as
    // UserManager does with its stored id. The key has Save before the region, where the member
    // name has nothing.
    static inline const Saved<int> ServerReviewActiveJP{"ServerReviewActiveSaveJP"};
    static inline const Saved<int> ServerReviewFirstCountJP{"ServerReviewFirstCountSaveJP"};
    // Spelled Secound in the member and in the key, unlike the texts and links below, so a search
    // for Second misses it. Another spelling of the key would name a different entry in the
    // preferences.
    static inline const Saved<int> ServerReviewSecoundCountJP{"ServerReviewSecoundCountSaveJP"};
    // A question comes first, then the text of its upper button and that of its lower one, called
    // Downer here. The second and third question follow in the same order.
    static inline const Saved<std::string> ServerReviewFirstTextJP{"ServerReviewFirstTextSaveJP"};
    static inline const Saved<std::string> ServerReviewFirstUpperTextJP{"ServerReviewFirstUpperTextSaveJP"};
    static inline const Saved<std::string> ServerReviewFirstDownerTextJP{"ServerReviewFirstDownerTextSaveJP"};
    static inline const Saved<std::string> ServerReviewSecondTextJP{"ServerReviewSecondTextSaveJP"};
    static inline const Saved<std::string> ServerReviewSecondUpperTextJP{"ServerReviewSecondUpperTextSaveJP"};
    static inline const Saved<std::string> ServerReviewSecondDownerTextJP{"ServerReviewSecondDownerTextSaveJP"};
    static inline const Saved<std::string> ServerReviewThirdTextJP{"ServerReviewThirdTextSaveJP"};
    static inline const Saved<std::string> ServerReviewThirdUpperTextJP{"ServerReviewThirdUpperTextSaveJP"};
    static inline const Saved<std::string> ServerReviewThirdDownerTextJP{"ServerReviewThirdDownerTextSaveJP"};
    // The links belong to the buttons and not to the questions, which makes two for each question.
    static inline const Saved<std::string> ServerReviewFirstUpperURLJP{"ServerReviewFirstUpperURLSaveJP"};
    static inline const Saved<std::string> ServerReviewFirstDownerURLJP{"ServerReviewFirstDownerURLSaveJP"};
    static inline const Saved<std::string> ServerReviewSecondUpperURLJP{"ServerReviewSecondUpperURLSaveJP"};
    static inline const Saved<std::string> ServerReviewSecondDownerURLJP{"ServerReviewSecondDownerURLSaveJP"};
    static inline const Saved<std::string> ServerReviewThirdUpperURLJP{"ServerReviewThirdUpperURLSaveJP"};
    static inline const Saved<std::string> ServerReviewThirdDownerURLJP{"ServerReviewThirdDownerURLSaveJP"};

    // The set for elsewhere starts here and matches the one above entry by entry. Its keys end in
    // SaveNotJP where the others end in SaveJP; a key copied without that change would make both
    // regions share one value.
    static inline const Saved<int> ServerReviewActiveNotJP{"ServerReviewActiveSaveNotJP"};
    static inline const Saved<int> ServerReviewFirstCountNotJP{"ServerReviewFirstCountSaveNotJP"};
    static inline const Saved<int> ServerReviewSecoundCountNotJP{"ServerReviewSecoundCountSaveNotJP"};
    static inline const Saved<std::string> ServerReviewFirstTextNotJP{"ServerReviewFirstTextSaveNotJP"};
    static inline const Saved<std::string> ServerReviewFirstUpperTextNotJP{"ServerReviewFirstUpperTextSaveNotJP"};
    static inline const Saved<std::string> ServerReviewFirstDownerTextNotJP{"ServerReviewFirstDownerTextSaveNotJP"};
    static inline const Saved<std::string> ServerReviewSecondTextNotJP{"ServerReviewSecondTextSaveNotJP"};
    static inline const Saved<std::string> ServerReviewSecondUpperTextNotJP{"ServerReviewSecondUpperTextSaveNotJP"};
    static inline const Saved<std::string> ServerReviewSecondDownerTextNotJP{"ServerReviewSecondDownerTextSaveNotJP"};
    static inline const Saved<std::string> ServerReviewThirdTextNotJP{"ServerReviewThirdTextSaveNotJP"};
    static inline const Saved<std::string> ServerReviewThirdUpperTextNotJP{"ServerReviewThirdUpperTextSaveNotJP"};
    static inline const Saved<std::string> ServerReviewThirdDownerTextNotJP{"ServerReviewThirdDownerTextSaveNotJP"};
    static inline const Saved<std::string> ServerReviewFirstUpperURLNotJP{"ServerReviewFirstUpperURLSaveNotJP"};
    static inline const Saved<std::string> ServerReviewFirstDownerURLNotJP{"ServerReviewFirstDownerURLSaveNotJP"};
    static inline const Saved<std::string> ServerReviewSecondUpperURLNotJP{"ServerReviewSecondUpperURLSaveNotJP"};
    static inline const Saved<std::string> ServerReviewSecondDownerURLNotJP{"ServerReviewSecondDownerURLSaveNotJP"};
    static inline const Saved<std::string> ServerReviewThirdUpperURLNotJP{"ServerReviewThirdUpperURLSaveNotJP"};
    static inline const Saved<std::string> ServerReviewThirdDownerURLNotJP{"ServerReviewThirdDownerURLSaveNotJP"};
};
