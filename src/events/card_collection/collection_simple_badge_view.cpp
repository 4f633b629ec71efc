/*
 * Dresses a badge from the collection's key alone: the key gives the copy entry for the title and,
 * through the service, a colour id that completes the names of the sprites. Calling SetUp again
 * simply replaces them all.
 */
#include "events/card_collection/collection_simple_badge_view.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "engine/core/class_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/card_collection/card_collection_service.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"

REGISTER_CLASS(CollectionSimpleBadgeView, Component);

void CollectionSimpleBadgeView::SetUp(const std::string& key) {
  titleText->SetText(Zoq::Copy()->GetCopy("title_" + key));
  // One id names four sprites, so a new colour needs a picture under each of the prefixes below.
  const std::string colour = CardCollectionService::GetCollectionColorId(key);
  background->sprite = G::asset->GetSprite("Collection_Bg_" + colour);
  icon->sprite = G::asset->GetSprite("Collection_Icon_" + colour);
  ribbonCenter->sprite = G::asset->GetSprite("BadgeRibbon_" + colour);
  ribbonLeft->sprite = ribbonRight->sprite = G::asset->GetSprite("BadgeRibbonEnd_" + colour);
}
