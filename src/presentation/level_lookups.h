// The sprites and texts that widgets of the running level look up by name.
#pragma once

#include "engine/core/object.h"

class Image;
class Sprite;
enum class ItemType : int32_t;

bool InTimeLimitedSpa();
std::string CopyText(std::string_view key);
// The spa's own sprite of that name, else the global one.
Ref<Sprite> SpriteForKey(const std::string& key);
// Null for an item that the design data does not know.
Ref<Sprite> ItemSprite(ItemType item);
Ref<Sprite> CoinSprite(int sagaMapId);
// A missing sprite leaves the image empty.
void ShowSprite(const Ref<Image>& image, const Ref<Sprite>& sprite);
