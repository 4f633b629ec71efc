// The languages of the copy texts. None means that the player has not chosen yet.
#pragma once

#include "engine/core/fields.h"

ENUM(LangSupport, EN, ID, FR, DE, ES, KO, RU, PT, IT, NL, JA, ZH_TW, ZH_CN, TH, VI, TR, None);
