// The two looks that the road's lessons are held in where a frame's work or a place on the screen hangs on the look:
// the smallest screen in English and the largest in Japanese, whose words are the widest and whose glyphs the most.
#pragma once

#include "drive/start_at.h"
#include "engine/graphics/screen.h"
#include "framework/copy/copy_manager.h"
#include "framework/lang_support.h"
#include "framework/zoq.h"

struct RoadLook {
  const char* name;
  int width, height;
  LangSupport language;
};

inline constexpr RoadLook kSmallestAndLargestLooks[] = {{"1218x562 en", 1218, 562, LangSupport::EN},
                                                        {"2436x1125 ja", 2436, 1125, LangSupport::JA}};

// The game at that level of the road as a player's stands there, on the look's screen and in its language.
inline void StartOnTheRoadIn(DrivenGame& game, const RoadLook& look, int level) {
  Screen::Resize(look.width, look.height);
  StartAt(game, level, {.asOnTheRoad = true});
  Zoq::Copy()->ChangeLanguage(look.language);
}
