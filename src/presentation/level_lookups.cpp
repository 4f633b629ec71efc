#include "presentation/level_lookups.h"

#include "engine/core/not_built.h"

bool InTimeLimitedSpa() {
  NOT_BUILT();
  return {};
}

std::string CopyText(std::string_view key) {
  NOT_BUILT();
  return {};
}

auto SpriteForKey(const std::string& key) -> Ref<Sprite> {
  NOT_BUILT();
  return {};
}

auto ItemSprite(ItemType item) -> Ref<Sprite> {
  NOT_BUILT();
  return {};
}

auto CoinSprite(int sagaMapId) -> Ref<Sprite> {
  NOT_BUILT();
  return {};
}
