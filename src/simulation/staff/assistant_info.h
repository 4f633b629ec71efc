// One kind of assistant.
#pragma once

#include "engine/content/asset.h"

class AssistantInfo : public Asset {
 public:
  std::string assistantName;
};
