/*
 * Paints one card widget from a CardViewData and passes zoom, flip and tap on to the animator and
 * the button. SetUp picks the held or the locked face by the amount and the gold or regular look
 * by the rarity, then switches each object on or off explicitly, so the same widget can be filled
 * again for another card. The trigger calls rely on the controller that SetUp put in place.
 */
#include "events/card_collection/card_view.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "engine/core/class_registry.h"
#include "engine/motion/animator.h"
#include "engine/motion/animator_controller.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/card_collection/card_collection_service.h"
#include "events/card_collection/card_rarity.h"
#include "framework/copy/copy_manager.h"
#include "framework/util/ui_extensions.h"
#include "framework/zoq.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(CardView, Component);

void CardView::SetUp(const CardViewData& data) {
  CardId = data.CardId;
  // Amount 0 shows the locked face, 1 a plain held card, and 3 a held card with "+2".
  const bool isLocked = data.Amount < 1;
  const bool gold = data.Rarity == static_cast<int>(CardRarity::Legendary);
  const auto sprite = [](const std::string& name) { return G::asset->GetSprite(name); };
  if (isLocked) {
    lockedBackground->sprite = sprite(gold ? "Card_GoldBG" : "Card_RegularBG");
    lockedIcon->sprite = sprite(gold ? "Card_Locked_IconBG_locked" : "collectioncard_locked");
  } else {
    icon->sprite = sprite("collectioncard_" + data.CollectionKey + "_" + data.Key);
    const std::string colour = CardCollectionService::GetCollectionColorId(data.CollectionKey);
    ribbonCenter->sprite = sprite("RibbonColor_" + colour);
    ribbonLeft->sprite = ribbonRight->sprite = sprite("RibbonColorEnd_" + colour);
    background->sprite = sprite(gold ? "Card_GoldBG" : "Card_RegularBG");
  }
  // A missing controller leaves the animator with the one it already has.
  if (animator && (gold ? goldController : regularController))
    animator->SetController(gold ? goldController : regularController);
  for (const auto& decoration : goldCardDecoratons) decoration->SetActive(gold);
  newObj->SetActive(data.New);
  extraAmount->SetActive(data.Amount > 1);
  // Written even when hidden: an amount of 0 gives "+-1" here, which stays unseen because
  // extraAmount is on only from two copies up.
  cardExtraAmount->SetText("+" + std::to_string(data.Amount - 1));
  unlocked->SetActive(!isLocked);
  locked->SetActive(isLocked);
  CardLocked = isLocked;
  // The rarity's number is also the count of marks: Epic is 4, so entries 0 to 3 light up, and a
  // rarity of 0 lights none.
  for (int i = 0; i < std::ssize(rarities); ++i) rarities[i]->SetActive(i < data.Rarity);
  for (int i = 0; i < std::ssize(lockedRarities); ++i) lockedRarities[i]->SetActive(i < data.Rarity);
  SetTitle(data.Key);
}

void CardView::SetTitle(const std::string& key) {
  for (const auto& title : titleText) title->SetText(Zoq::Copy()->GetCopy(key));
}

void CardView::ZoomCard(bool zoom) { TrySetTrigger(animator, zoom ? card_view : card_unView); }

void CardView::FlipCard() { TrySetTrigger(animator, card_flip); }

void CardView::AddButtonClick(std::function<void()> action) { button->onClick.Add(this, std::move(action)); }
