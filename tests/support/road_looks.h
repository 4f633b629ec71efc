// The two looks that the road's lessons are held in where a frame's work or a place on the screen hangs on the look:
// the smallest screen in English and the largest in Japanese, whose words are the widest and whose glyphs the most.
#pragma once

#include "framework/lang_support.h"

struct RoadLook {
  const char* name;
  int width, height;
  LangSupport language;
};

inline constexpr RoadLook kSmallestAndLargestLooks[] = {{"1218x562 en", 1218, 562, LangSupport::EN},
                                                        {"2436x1125 ja", 2436, 1125, LangSupport::JA}};
