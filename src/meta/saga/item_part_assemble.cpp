/*
 * Animates one kind of item part filling a bar, with one full bar for each item made. SetUp works
 * out the counts, AssembleParts splits the gained parts into bars, and Step runs each bar as a
 * stream of particles together with a fill that waits for the first of them to arrive.
 * FinalizeItem writes the final picture straight from SetUp's numbers, so it can stand in for a
 * run that was cut short. SetUp has to come before either.
 */
#include "meta/saga/item_part_assemble.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "engine/core/class_registry.h"
#include "engine/core/frame.h"
#include "engine/motion/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_player.h"
#include "framework/audio/audio_type.h"
#include "framework/util/ui_extensions.h"
#include "meta/saga/item_part_completed_window.h"
#include "meta/saga/sequential_particle_guider.h"
#include "ui/hub/common_async_tasks.h"

REGISTER_CLASS(ItemPartAssemble, Component);

namespace {

float Ratio(int64_t parts, int64_t needed) { return static_cast<float>(parts) / static_cast<float>(needed); }

}  // namespace

Task<> ItemPartAssemble::SetUp(CurrencyType partType, int mapId, int64_t startingParts, int64_t ownedParts,
                               int64_t neededParts) {
  partsOwned = ownedParts;
  // At least 1, as the ratios below divide by it.
  partsNeeded = std::max<int64_t>(neededParts, 1);
  startingPartCount = startingParts;
  // With 3 parts held, 9 gained and 5 needed, 12 / 5 rounds down to 2 items.
  itemsToCreate = static_cast<int64_t>(
      std::floor(static_cast<float>(ownedParts + startingParts) / static_cast<float>(partsNeeded)));
  TrySetSprite(item, G::asset->GetCurrencySprite(partType, mapId, 0, 1, false));
  TrySetFill(progressFill, Ratio(startingParts, partsNeeded));
  itemCountContainer->SetActive(false);
  ShowCount(startingParts);
  co_return;
}

void ItemPartAssemble::ShowCount(int64_t parts) { progressCount->SetText(fmt::format("{}/{}", parts, partsNeeded)); }

Task<> ItemPartAssemble::AssembleParts(CancellationToken token) {
  int64_t starting = startingPartCount;
  int64_t remaining = partsOwned;
  co_await Delay(kStartPause, token);
  // With 3 held, 9 gained and 5 needed, the first bar takes 2 parts and goes from 0.6 to 1,
  // leaving 9 + 3 - 5 = 7; the second takes 5 and leaves 2, which fill the last bar to 0.4. Parts
  // held before count for the first bar only.
  for (int64_t i = 0; i < itemsToCreate; ++i) {
    co_await Step(partsNeeded - starting, Ratio(starting, partsNeeded), 1, starting, remaining, token);
    itemCountContainer->SetActive(true);
    itemCount->SetText(fmt::format("+{}", i + 1));
    co_await Delay(kItemPause, token);
    remaining = remaining + starting - partsNeeded;
    starting = 0;
    TrySetFill(progressFill, 0);
    ShowCount(0);
  }
  allowProgressFill = false;
  if (remaining > 0) {
    co_await Step(remaining, Ratio(starting, partsNeeded), Ratio(starting + remaining, partsNeeded), starting,
                  remaining, token);
  }
}

Task<> ItemPartAssemble::Step(int64_t parts, float fromFill, float toFill, int64_t startingParts, int64_t unusedParts,
                              CancellationToken token) {
  // Parts held before the reward may fill the bar already: then nothing flies, and the bar fills at once.
  allowProgressFill = parts <= 0;
  // The wait below holds a Ref and also ends when that Ref is empty, so it does not hang on a view
  // that has been destroyed.
  const Ref<ItemPartAssemble> self(this);
  Task<> fill =
      CommonAsyncTasks::TaskAfterWaitUntil([self] { return !self || self->allowProgressFill; },
                                           FillProgressBar(fromFill, toFill, startingParts, unusedParts, token), token);
  if (parts > 0) {
    co_await WhenAll(
        {particleGuider->EmitParticles(
             parts, particleDelay, [self] { self->OnParticleSpawn(); }, [self] { self->OnParticleArrive(); }, token),
         fill});
  } else {
    co_await std::move(fill);
  }
}

void ItemPartAssemble::OnParticleSpawn() {
  // If the window is not set yet, it is looked up among the parents and kept; without one, no
  // total is counted down.
  if (!itemPartCompletedWindow) itemPartCompletedWindow = Owner()->GetComponentInParent<ItemPartCompletedWindow>();
  if (itemPartCompletedWindow) itemPartCompletedWindow->ReducePartCount();
}

Task<> ItemPartAssemble::FillProgressBar(float startingFillAmount, float fillAmount, int64_t startingParts,
                                         int64_t unusedPartCount, CancellationToken token) {
  G::audioPlayer->PlayClip(AudioType::gem_counting);
  TrySetBool(animator, CountingUp, true);
  // The count stops at a full bar or when the parts run out: 3 held and 9 unused, with 5 needed,
  // counts from 3 to 5.
  const int64_t maxParts = std::min(startingParts + unusedPartCount, partsNeeded);
  const float speed = progressSpeed;
  // progressSpeed is a duration here: a larger value makes a slower bar.
  co_await EvaluateTime(
      progressSpeed,
      [this, speed, startingFillAmount, fillAmount, startingParts, maxParts](float time) {
        const float x = std::clamp(time / speed, 0.0f, 1.0f);
        TrySetFill(progressFill, startingFillAmount + x * (fillAmount - startingFillAmount));
        const float shown = x * static_cast<float>(maxParts - startingParts) + static_cast<float>(startingParts);
        // The cast drops the fraction, so halfway from 0 to 5 shows 2.
        ShowCount(static_cast<int32_t>(shown));
      },
      token);
  TrySetBool(animator, CountingUp, false);
  TrySetTrigger(animator, ExtraAmountReached);
}

Task<> ItemPartAssemble::EvaluateTime(float end, std::function<void(float)> action, CancellationToken token) {
  for (float elapsed = 0; elapsed < end; elapsed += Frame::DeltaTime()) {
    action(elapsed);
    co_await NextFrame(token);
  }
  // Frames rarely land exactly on end, so this last call puts the bar and the count on their
  // target values.
  action(end);
}

void ItemPartAssemble::FinalizeItem() {
  // With 3 held, 9 gained and 5 needed, 9 + 3 - 2 * 5 leaves 2, shown as 2/5.
  const int64_t left = partsOwned + startingPartCount - itemsToCreate * partsNeeded;
  TrySetFill(progressFill, Ratio(left, partsNeeded));
  ShowCount(left);
  itemCount->SetText(fmt::format("+{}", itemsToCreate));
  itemCountContainer->SetActive(itemsToCreate > 0);
  if (animator) {
    // A trigger that is still pending could otherwise play over the settled picture.
    TryResetTrigger(animator, ExtraAmountReached);
    TrySetBool(animator, CountingUp, false);
  }
}
