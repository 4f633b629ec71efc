// "Unlocks at level 30", as the locked collections and the lobby's cards button say it.
#pragma once

#include <string>

#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"

inline std::string CollectionUnlockText(int unlockLevel) {
  return CopyUtil::Format(Zoq::Copy()->GetCopy("collection_unlock"), "unlockLevel", unlockLevel);
}
