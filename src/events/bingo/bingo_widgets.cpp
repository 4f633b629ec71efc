/*
 * Puts values on the bingo board's small views and plays their clips; the rules of the game stay
 * elsewhere. BingoWindow pushes numbers, sprite names and flags in, and the views write them to
 * their images and texts. The set item pictures also depend on the saved collection name, read
 * when an item is set up. Clips run as awaitable tasks, so a caller can hide a ball or fill a cell
 * once its clip has ended.
 */
#include "events/bingo/bingo_widgets.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "commerce/currency/currency_display_view.h"
#include "data/db/db_service.h"
#include "data/save/user_data.h"
#include "engine/core/class_registry.h"
#include "engine/core/text.h"
#include "engine/motion/animation_clip.h"
#include "engine/motion/animation_player.h"
#include "engine/motion/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/bingo/bingo_handler.h"
#include "framework/copy/copy_manager.h"
#include "framework/util/ui_extensions.h"
#include "framework/zoq.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(BingoAutoCallButton, Component);
REGISTER_CLASS(BingoBetButton, Component);
REGISTER_CLASS(BingoCallAnimation, Component);
REGISTER_CLASS(BingoGridItem, Component);
REGISTER_CLASS(BingoSetItemLoader, Component);
REGISTER_CLASS(BingoSetItem, Component);
REGISTER_CLASS(BingoLeaderView, Component);
REGISTER_CLASS(BingoEarnedView, Component);
REGISTER_CLASS(BingoConvertView, Component);
REGISTER_CLASS(BingoRewardView, Component);

// Both parameters are taken by value, so the suspended coroutine holds its own copies after the
// caller's temporaries are gone.
Task<> PlayClipToEnd(Ref<AnimationPlayer> player, std::string clip) {
  const auto found = player ? player->GetClip(clip) : nullptr;
  // With no player or no such clip the task ends at once, so awaiting callers go on without a
  // pause.
  if (!found) co_return;
  player->Play(clip);
  // The wait is the clip's length, not a signal from the player: stopping the clip early does not
  // shorten it.
  co_await Delay(found->length);
}

void BingoAutoCallButton::SetState(bool isPressed) {
  pressable->SetActive(!isPressed);
  pressed->SetActive(isPressed);
}

void BingoBetButton::SetActive(bool activeBet) {
  active->SetActive(activeBet);
  inactive->SetActive(!activeBet);
}

void BingoCallAnimation::SetUp(const std::string& spriteName) { calledImage->sprite = G::asset->GetSprite(spriteName); }

void BingoGridItem::SetBackground(const std::string& spriteName) {
  background->sprite = G::asset->GetSprite(spriteName);
}

void BingoGridItem::SetFill(const std::string& spriteName) {
  // The new picture is set before the fill is shown, so a cell never appears with its previous
  // one.
  if (!spriteName.empty()) filledItem->sprite = G::asset->GetSprite(spriteName);
  filledItem->Owner()->SetActive(!spriteName.empty());
}

void BingoGridItem::SetUp(const Data& data) {
  SetBackground(data.Background);
  SetFill(data.Filled);
}

namespace {
// A card of no team's bingo, or of a set that this version of the game does not know, plays the first set, as the
// design data's lookup of the set's items does.
std::string KnownSet(const std::string& collection) {
  const auto& sets = G::dbService->db->bingoSetDBs;
  // The check for an empty table must come first, because front() on an empty vector is undefined.
  if (sets.empty() || std::ranges::any_of(sets, [&](const BingoSetDB& set) { return set.setName == collection; }))
    return collection;
  return sets.front().setName;
}
}  // namespace

// One set's pictures are loaded at a time; asking for another collection's replaces them.
Task<> BingoSetItemLoader::SetUp(int id) {
  // Item 3 asks for the sprite "bingo_set_item_3" under the name "bingo_set_" plus the collection.
  setItem->sprite = G::asset->GetBingoSetItemSprite("bingo_set_" + KnownSet(G::userData->BingoCache.Collection),
                                                    Format("bingo_set_item_{0}", id));
  co_return;
}

Task<> BingoSetItem::SetUp(int updateCount, int itemId) {
  co_await setItemLoader->SetUp(itemId);
  UpdateVisuals(updateCount);
}

// Also called alone after a claim, when only the count changes and the picture can stay.
void BingoSetItem::UpdateVisuals(int count) {
  itemCount->SetText("x" + std::to_string(count));
  // A count of 0 greys both images; from 1 on they are in colour.
  itemImage->greyscale = background->greyscale = count < 1;
}

Task<> BingoSetItem::PlayGainAnimation() { co_await PlayClipToEnd(animation, {}); }

void BingoLeaderView::SetUp(const BingoLeaderData& data) {
  // A player who has made no profile yet leads under "You" rather than under no name at all.
  leaderName->SetText(data.Me && data.LeaderName.empty() ? Zoq::Copy()->GetCopy("Teams_You") : data.LeaderName);
  leaderProgress->SetText(std::to_string(data.LeaderProgress));
  myProgress->SetText(std::to_string(data.MyProgress));
  // While the player leads, the leader's row already stands for them, so their own panel is
  // hidden.
  myProgressPanel->SetActive(!data.Me);
}

// BingoWindow fires this once per played queue that held a miss, after its last ball has finished.
void BingoLeaderView::PlayChipAnimation() { TrySetTrigger(animator, Chips); }

void BingoEarnedView::AddCollectBtn(std::function<void()> action) { collectBtn->onClick.Add(this, std::move(action)); }

void BingoEarnedView::SetView(int chipsCalled) { newChipsText->SetText(Format("{0} New Bingo Balls!", chipsCalled)); }

// This view closes itself on collect, while BingoEarnedView is hidden by the action its window
// adds.
void BingoConvertView::OnCreated() { collectBtn->onClick.Add(this, &BingoConvertView::OnCollect); }

void BingoConvertView::AddCollectBtn(std::function<void()> action) { collectBtn->onClick.Add(this, std::move(action)); }

void BingoConvertView::SetView(int64_t gems) { gemsAmount->SetText(std::to_string(gems)); }

Task<> BingoRewardView::SetRewards(std::vector<PlayerCurrency> rewards, CurrencyDisplayStyle style) {
  for (const PlayerCurrency& reward : rewards) LoadDisplay(container, CurrencyDisplayData::AsCurrency(reward, style));
  co_return;
}
