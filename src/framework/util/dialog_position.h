// Where a line of dialogue appears, and in what kind of bubble.
#pragma once

#include "engine/content/asset.h"

ENUM(DialogRelativePosition, None, Left, Right, LeftShort, RightShort, LeftShorter, RightShorter);
ENUM(DialogType, Speech, Thought, SFX, Info);

class DialogPosition : public Asset {
 public:
  DialogRelativePosition Position = DialogRelativePosition::None;
  FIELDS(Position)
};
