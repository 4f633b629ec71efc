/*
 * Shows one reward tier as either claimed or still locked with its gift, and plays the gift's clip
 * when the prize is claimed.
 */
#include "ui/lobby/spa_rush/spa_rush_entry.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "engine/core/class_registry.h"
#include "engine/motion/animation_player.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/util/number_texts.h"
#include "framework/util/ui_extensions.h"

REGISTER_CLASS(SpaRushEntry, Component);

void SpaRushEntry::SetUp(Data data) {
  goal->SetText(PrettyString(data.Goal));
  claimed->SetActive(data.Completed);
  locked->SetActive(!data.Completed);
  gift->Owner()->SetActive(!data.Completed);
  TrySetSprite(gift, G::asset->GetSprite(fmt::format("spa_rush_gift_{}", data.TierIndex)));
}

Task<> SpaRushEntry::ClaimPrize() {
  // The entry may be destroyed while the clip plays, so the gift is hidden afterwards only if self
  // still holds.
  const Ref<SpaRushEntry> self(this);
  gift->Owner()->SetActive(true);
  if (anim) co_await anim->PlayToEnd();
  if (self) gift->Owner()->SetActive(false);
}
