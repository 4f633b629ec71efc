// The few texts that a start may show before the copy texts speak the player's language: the loading screen's titles
// and the no-internet popup's. The copy texts are read only once the game has reached its server, and the player's
// language is set among them later still, so a French or Japanese player would read the first of them in English.
// They stand here in each language of the copy, as the copy gives them.
#pragma once

#include <string>
#include <string_view>

#include "framework/lang_support.h"

namespace StartUpCopy {

// The copy's text of that key once the player's language is set; before, the same text in the language that the
// start is to set, or in English. A key that is not one of these gives the copy's text, or the key itself.
std::string Get(std::string_view key);
// The language that a start sets, as far as it can be told before the copy texts are read: the player's choice
// where the save holds one, else the device's.
LangSupport ExpectedLanguage();
// The text of that key in that language from this list alone; English for a language that it lacks.
std::string_view Before(std::string_view key, LangSupport language);

}  // namespace StartUpCopy
