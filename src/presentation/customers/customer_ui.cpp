/*
 * Drives the bubble, icons, warnings and payout shown over one customer. SetUp ties the widget to
 * its customer and has to come first, as much of the rest reads that customer unchecked.
 * OnLateUpdate then keeps the parts in place, taking the bubble's spot from a station slot where
 * there is one. The request is remembered in imageInfo as an item or a sprite key, so
 * RefreshIconStates can redraw it whenever something else has covered it. Warnings are kept as
 * tweens, which also tell whether an effect is already running.
 */
#include "presentation/customers/customer_ui.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "data/config/game_config.h"
#include "data/db/db_service.h"
#include "engine/core/class_registry.h"
#include "engine/core/text.h"
#include "engine/graphics/screen.h"
#include "engine/motion/animator.h"
#include "engine/motion/particle_system.h"
#include "engine/motion/tweens.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/screen_space.h"
#include "framework/audio/audio_player.h"
#include "framework/audio/audio_type.h"
#include "presentation/customers/customer_appearance.h"
#include "presentation/customers/customer_income_animation_view.h"
#include "presentation/customers/customer_status_effect_ui.h"
#include "presentation/customers/customer_task_count_ui.h"
#include "presentation/customers/patience_animation_view.h"
#include "presentation/customers/requested_state_view.h"
#include "presentation/level_lookups.h"
#include "presentation/stations/station_presentation_factory.h"
#include "presentation/widget_placement.h"
#include "simulation/customers/customer_status_manager.h"
#include "simulation/level/level_data_storage.h"
#include "simulation/level/level_progress.h"
#include "simulation/level/win_condition.h"
#include "simulation/level/win_condition_manager.h"
#include "simulation/stations/customer_register_queue.h"
#include "simulation/stations/customer_station.h"
#include "simulation/stations/item_type.h"
#include "simulation/stations/station.h"
#include "simulation/stations/station_factory.h"
#include "simulation/stations/station_info.h"
#include "simulation/stations/station_type.h"
#include "simulation/stations/status_effect.h"
#include "simulation/stations/waiting_station.h"
#include "ui/widgets/ui_assets_gatherer.h"

REGISTER_CLASS(CustomerUI, Component);

namespace {

constexpr Vec3 PunchScale(0.2f);
constexpr float kBounceSeconds = 0.2f;
constexpr float kRedBlinkSeconds = 0.25f;
constexpr float kRandomIconSeconds = 0.25f;

bool UsesSimplifiedPatience() { return G::gameConfig->abTestConfig.useSimplifiedPatience; }

// A smaller z gives a higher order: z 100 gives 290, z -100 gives 310. The cast drops the
// fraction, so customers less than 10 apart in z can share an order.
int SortingOrderAt(Vec3 position) { return static_cast<int>(position.z / -10 + 300); }

// True when the caller should start the effect. Hiding ends a running one.
bool ShouldStart(const Tween& effect, bool show) {
  if (!show) effect.Complete();
  // A running effect is left alone, so repeated calls to show it do not stack up.
  return show && !effect;
}

}  // namespace

void CustomerUI::SetUp(Ref<Customer> shown) {
  // Becomes true only once OnLateUpdate has placed the widget for this customer.
  initialized = false;
  if (assetsGatherer) assetsGatherer->LoadAssets(UIAssetsGatherer::BundleType::Global);
  incomeAnimationView->ResetAnimation();
  customer = shown;
  // DeliveredVFXOf overwrites the particle's sprite, so the one it came with is kept for items
  // that have no icon.
  genericDeliveredSprite = GenericParticleDeliveredVFX->sprite;
  requestedStateView->SetActive(false);
  customerStatusEffectUI->SetActive(false);
  customerStatusWarning->SetActive(false);
  happinessActive = G::winConditionManager->CheckIfLevelHasTargetCondition(WinType::Happiness);

  // Out of this widget's sort layer, so that taps do not depend on its order.
  button->onClick.Clear();
  // The list was cleared just before, so a second SetUp does not make one tap count twice.
  button->onClick.Add(this, &CustomerUI::OnButtonPressed);
  button->Owner()->SetParent(Owner()->Parent());

  // Has to precede RefreshTaskCount, which reads isVip to decide whether the VIP stack is filled
  // too.
  SetVip();
  RefreshTaskCount();
}

void CustomerUI::DestroySelf() {
  // SetUp hung the button beside this widget, where destroying the owner alone would not take it
  // along.
  button->Owner()->SetParent(requestTransform);
  requestedStateView->SetActive(false);
  SetActive(false);
  Destroy(Owner());
}

void CustomerUI::OnDestroyed() {
  // Some of these loop forever, and their callbacks use this widget or its bubble, so they must
  // not outlive it.
  for (const Tween& tween : {tweenWarningBounce, tweenWarningBounceStep, tweenWarningBounceOnce, tweenWarningShake,
                             tweenWarningRedBlink, tweenWarningBlink, tweenRandomizeIcon}) {
    tween.Kill();
  }
}

void CustomerUI::PauseGame(bool paused) {
  thinkingAnimator->speed = ellipsisAnimator->speed = paused ? 0 : 1;
  // The order that OnLateUpdate writes takes effect only while the game runs.
  canvas->overrideSorting = !paused;
}

void CustomerUI::SetVip() {
  isVip = G::customerStatusManager->IsVipCustomer(customer->CustomerId);
  requestedStateView->Patience()->SetVip(isVip);
  // At most one of the two stacks shows, and neither does without simplified patience.
  customerTaskCountUI->Show(UsesSimplifiedPatience() && !isVip);
  customerVipTaskCountUI->Show(UsesSimplifiedPatience() && isVip);
}

void CustomerUI::OnButtonPressed() {
  if (customer) customer->OnCustomerUIPressed();
}

// --- Following the customer

// What a customer pays stands at its side; where the screen's edge would cut the amount off, at its other side.
void CustomerUI::PlaceIncome(Vec3 position) {
  // The usual side is tried first, because the check below measures where the amount really lands
  // on the screen.
  PlaceAbove(incomeTransform, position + incomeOffset);
  if (!incomeFloat) incomeFloat = incomeAnimationView->Owner()->FindDescendant("Float");
  if (!incomeFloat || !ScreenSpace::IsVisible(incomeFloat)) return;
  // As wide as it grows, not as it is while it pops up.
  const Rect rect = ScreenSpace::RectOf(incomeFloat);
  // Dividing by the current scale gives the full-grown size: 60 wide at scale 0.5 makes a half
  // width of 60. The floor of 0.1 avoids a division by zero when the pop-up starts from nothing.
  const float halfWidth = rect.Width() / 2 / std::max(incomeFloat->LocalScale().x, 0.1f);
  const float middle = rect.Center().x;
  // With its middle at 40 and a half width of 60 the left edge would be at -20, so the amount
  // moves to the other side.
  if (middle - halfWidth >= 0 && middle + halfWidth <= static_cast<float>(Screen::Width())) return;
  PlaceAbove(incomeTransform, position + Vec3(-incomeOffset.x, incomeOffset.y, incomeOffset.z));
}

void CustomerUI::OnLateUpdate() {
  if (!customer) return;
  const Vec3 position = customer->Owner()->Position();
  const BubbleAnchor anchor = FindAnchor();

  PlaceAbove(requestTransform, anchor.position);
  requestTransform->SetLocalScale(Vec3(anchor.scale));
  // The thinking and waiting icons stay with the customer itself, even when the bubble sits at a
  // station's slot.
  PlaceAbove(thinkingTransform, position + offset);
  PlaceAbove(waitingTransform, position + waitingOffset);
  PlaceIncome(position);
  requestedStateView->Patience()->SetArrowPosition(anchor.arrow);
  canvas->sortingOrder = kBaseSortingOrder + anchor.sortingOrder;

  // Without its bubble the button would only swallow taps meant for what is behind it.
  button->SetActive(!customer->IsBeingDragged && requestedStateView->Owner()->ActiveSelf());
  // The button is no longer part of the bubble since SetUp, so place and scale have to be copied
  // to it each frame.
  button->Owner()->SetPosition(requestTransform->Position());
  button->Owner()->SetLocalScale(Vec3(anchor.scale));

  FollowDecayBlock();
  initialized = true;
}

// Starts from a spot over the customer and replaces it with a station's slot where one applies.
// The order of the cases matters: a customer bound for the register ignores its former station,
// and a dragged one ignores stations altogether, so the bubble follows the drag.
CustomerUI::BubbleAnchor CustomerUI::FindAnchor() const {
  BubbleAnchor anchor{customer->Owner()->Position() + offset, arrowRotation, 0};
  const auto useSlot = [&anchor](const Ref<Station>& station, int slot) {
    if (!station) return;
    const auto place = station->GetRequestTransform(slot);
    const auto arrow = station->GetRequestArrowRotation(slot);
    // Position, arrow and scale change together or not at all; a slot lacking its place or its
    // arrow leaves the default anchor whole.
    if (!place || !arrow) return;
    anchor.position = place->Position();
    anchor.arrow = *arrow;
    anchor.scale = place->LocalScale().x;
  };

  if (customer->IsMovingToRegisterQueue) {
    // While still seated or walking, the customer keeps the bubble overhead with order 0; the
    // queue's slot is used only once it stands still.
    if (customer->HasStoodUp && !customer->IsMoving()) {
      // The queue index serves twice: index 2 takes slot 2 at the register and draws 2 above the
      // base order.
      anchor.sortingOrder = G::customerRegisterQueue->GetCustomerQueueIndex(customer);
      useSlot(G::stationFactory->GetCashRegisterStation(), anchor.sortingOrder);
    }
    return anchor;
  }
  if (!customer->IsBeingDragged) {
    // An occupied station wins over a waiting one.
    useSlot(
        customer->occupiedStation ? Ref<Station>(customer->occupiedStation) : Ref<Station>(customer->WaitingStation),
        0);
  }
  // Computed last, because the slot may have changed the z it depends on.
  anchor.sortingOrder = SortingOrderAt(anchor.position);
  return anchor;
}

void CustomerUI::FollowDecayBlock() {
  const bool blocked = G::levelDataStorage->patienceDecayBlockTimer > 0;
  // The effect's own active state is the memory of the last frame, so the patience view is frozen
  // or released once per change and not on every frame.
  if (blocked == patienceDecayBlockEffect->ActiveSelf()) return;
  patienceDecayBlockEffect->SetActive(blocked);
  if (blocked) {
    requestedStateView->Patience()->SetFreeze();
  } else {
    requestedStateView->Patience()->Unfreeze();
  }
}

// --- The request

void CustomerUI::RequestIcon(Ref<Station> station, ItemType item, const std::string& sprite) {
  // Requests name a station and not a customer, so the widget answers only when its customer
  // occupies that station or waits there.
  if (!customer || !station || (station != customer->occupiedStation && station != customer->WaitingStation)) return;
  // Comes before the check for an icon, so the count is refreshed even if the request brings
  // nothing to draw.
  RefreshTaskCount();
  if (item != ItemType::None) {
    // Assigning a whole new value resets the other field. A leftover item would otherwise win over
    // a sprite key in RefreshIconStates.
    imageInfo = {.RequestedItem = item};
  } else if (!sprite.empty()) {
    imageInfo = {.RequestedSpriteKey = sprite};
  } else {
    return;
  }
  requestBubblePop->Play();
  RefreshIconStates();
}

void CustomerUI::UpdateRequestStationIcon(Ref<Customer> about, StationType stationType) {
  if (about != customer || stationType == StationType::None) return;
  requestBubblePop->Play();
  // If no such station is on record, the former request stays and is drawn again.
  if (const Ref<StationInfo> info = G::dbService->GetStationByType(stationType)) {
    imageInfo = {.RequestedSpriteKey = info->StationIconKey()};
  }
  RefreshIconStates();
  RefreshTaskCount();
}

void CustomerUI::RefreshIconStates() {
  // With neither an item nor a key set, the picture is left as it is.
  if (imageInfo.RequestedItem != ItemType::None) {
    requestedStateView->UpdateRequestedIcon(ItemSprite(imageInfo.RequestedItem));
  } else if (!imageInfo.RequestedSpriteKey.empty()) {
    requestedStateView->UpdateRequestedIcon(G::asset->TryGetStationSprite(imageInfo.RequestedSpriteKey));
  }
}

void CustomerUI::RefreshTaskCount() {
  if (!UsesSimplifiedPatience()) return;
  const int count = customer->GetTaskCount();
  customerTaskCountUI->RefreshState(count);
  // The plain stack is updated for a VIP as well, although SetVip keeps it hidden.
  if (isVip) customerVipTaskCountUI->RefreshState(count);
}

void CustomerUI::ShowThinking(bool show) {
  thinkingIcon->SetActive(show);
  // The bubble and the thinking icon take turns, so ending the thought brings the bubble back.
  ShowPatience(!show);
  requestBubblePop->Play();
  if (show) G::audioPlayer->PlayClip(AudioType::bubble_thinking);
}

void CustomerUI::ShowWaiting(bool show, const std::string& iconKey) {
  ShowPatience(show);
  // Ending the wait returns to the thinking icon, and the remembered request is left untouched.
  thinkingIcon->SetActive(!show);
  if (!show) return;
  imageInfo = {.RequestedSpriteKey = iconKey};
  RefreshIconStates();
}

void CustomerUI::ToggleDistractedByToddler(bool flag) {
  if (customer) requestedStateView->ToggleDistractedByToddler(flag);
}

// --- Patience

void CustomerUI::ShowPatience(bool show) {
  requestedStateView->SetActive(show);
  SetHappinessState(show);
}

void CustomerUI::SetHappinessState(bool canShow) {
  // A hidden bubble keeps its last state; it is brought up to date when shown again.
  if (!canShow) return;
  const bool isHappy = !customer->HadReducedPatience;
  // This mark needs both a happiness goal in the level and a customer who never lost patience,
  // while the patience view is told only the latter.
  requestedStateView->SetHappinessActive(happinessActive && isHappy);
  requestedStateView->Patience()->SetHappinessState(isHappy);
}

void CustomerUI::OnPatienceChanged(Ref<Customer> about, int hearts, int previousHearts, float maxPatience,
                                   float value) {
  if (about != customer) return;
  const auto patience = requestedStateView->Patience();
  patience->SetHappinessState(!customer->HadReducedPatience);
  patience->PatienceChanged(hearts, previousHearts, maxPatience, value);
  // Comes after PatienceChanged, so that a customer waiting to be woken shows full patience
  // whatever value was just passed in.
  if (customer->RequestedItem == ItemType::WakeUp) patience->SetVisuallyFull();
  // Counts drops and not hearts: a fall from 3 to 1 adds one.
  if (hearts < previousHearts) ++G::levelProgress->customersPatienceLevelLose;
}

void CustomerUI::RestorePatience() {
  requestedStateView->Patience()->RestorePatience();
  SetHappinessState(true);
}

void CustomerUI::RestorePatienceAnimateFill() {
  requestedStateView->Patience()->AnimateFill();
  SetHappinessState(true);
}

void CustomerUI::SetComboMilestoneRestore() {
  if (customer) requestedStateView->Patience()->SetComboMilestoneRestore();
}

void CustomerUI::SetPatienceBoostChange(bool active) {
  // The ending spans several frames, so it runs on its own while the caller carries on.
  if (!active) return Detach(EndPatienceBoost());
  PatienceBoostAnimator->SetActive(true);
  PatienceBoostAnimator->SetTrigger("BonusActive");
}

Task<> CustomerUI::EndPatienceBoost() {
  const Ref<Animator> badge = PatienceBoostAnimator;
  // The flag keeps a second call from running another ending beside the first, and a hidden badge
  // has nothing to end.
  if (bonusDeactivated || !badge->Owner()->ActiveSelf()) co_return;
  bonusDeactivated = true;
  badge->SetTrigger("BonusInactive");
  // True once the closing clip has played through, and also in any other state, such as when a new
  // boost has taken the animator elsewhere.
  const auto hasEnded = [badge] {
    const AnimatorStateInfo state = badge->CurrentState();
    return !state.IsName("PatienceBoost_End") || state.normalizedTime >= 1;
  };
  // The trigger needs a frame to take hold. Checked at once, the animator would still be in its
  // former state and the ending would count as over.
  co_await NextFrame(DestroyToken());
  co_await Until(hasEnded, DestroyToken());
  // A new boost may have come in the meantime.
  if (!badge->IsInState("PatienceBoost")) badge->SetActive(false);
  bonusDeactivated = false;
}

// --- Rewards

void CustomerUI::PlayItemDeliveredVFX(Ref<Customer> about, ItemType item) {
  if (about != customer) return;
  DeliveredVFXOf(item)->Play();
  // Brings a punch from the previous delivery to its end, so that quick deliveries do not build on
  // a half-grown scale.
  Tweens::Kill(Owner(), true);
  Tweens::PunchScale(Owner(), PunchScale, 0.3f, 2, 1);
}

// Some items have an effect of their own; the others share one particle system whose picture is
// changed for each delivery.
Ref<ParticleSystem> CustomerUI::DeliveredVFXOf(ItemType item) {
  using enum ItemType;
  switch (item) {
    case Smoothie: return SmoothieDeliveredVFX;
    case HairDye: return HairDyeDeliveredVFX;
    case EssentialOil: return EssentialOilDeliveredVFX;
    case Coffee: return CoffeeDeliveredVFX;
    case Latte: return LatteDeliveredVFX;
    case Cookie: return CookieDeliveredVFX;
    case Cream: return CreamDeliveredVFX;
    case Collagen: return CollagenDeliveredVFX;
    case Papaya: return PapayaDeliveredVFX;
    case PapayaSalad: return PapayaSaladDeliveredVFX;
    case PapayaJuice: return PapayaJuiceDeliveredVFX;
    case HerbalTea: return HerbalTeaDeliveredVFX;
    case SpiceTea: return SpiceTeaDeliveredVFX;
    case HandFan: return HandFanDeliveredVFX;
    default: break;
  }
  const Ref<Sprite> icon = ItemSprite(item);
  // Set on each call, so the previous item's icon cannot linger when this one has none.
  GenericParticleDeliveredVFX->sprite = icon ? icon : Ref<Sprite>(genericDeliveredSprite);
  return GenericParticleDeliveredVFX;
}

void CustomerUI::PlayLikeReceivedVFX() {
  G::audioPlayer->PlayClip(AudioType::thumb_up);
  LikeDeceivedVFX->Play();
}

void CustomerUI::ShowIncome(int cashEarned, int winStreakCashEarned, bool cashBooster, int sagaMapId,
                            bool affectedByRichVip) {
  // The values are matched by position, in another order than this method's parameters: the
  // booster comes first and the win streak's cash fourth.
  Detach(incomeAnimationView->SetUp({cashBooster, cashEarned, sagaMapId, winStreakCashEarned, affectedByRichVip}));
}

// --- Statuses and warnings

void CustomerUI::StatusEffectChanged(Ref<Customer> about, Ref<IStatusEffect> effect, bool active) {
  if (!customer || about != customer) return;
  // The icon is looked up only at the start of an effect, since its end merely hides the widget.
  if (active) customerStatusEffectUI->UpdateStatusEffectIcon(SpriteForKey(effect->IconKey()));
  if (effect.As<IFreezeDebuff>()) customer->customerAppearance->ShowFreezingEffect(active);
  customerStatusEffectUI->SetActive(active);
}

// Matches the red blink to whether patience decay reaches the customer and returns the outcome as
// text. The text opens with a line break, so that results for several customers can be joined.
std::string CustomerUI::RefreshCustomerStatusVisualNegativeEffect() {
  if (!customer) return {};
  const std::string subject = fmt::format("\nCustomer({})", customer->Owner()->name);
  if (customer->CustomerInfo()->ImmuneToNegativeEffects()) return subject + " is immune to negative effects...";

  auto source = G::customerStatusManager->IsAffectedByPatienceDecay(customer);
  // Asked only when the general decay has no source, so the general one is named if both apply.
  if (!source) source = G::customerStatusManager->IsAffectedByTargetedPatienceDecay(customer);
  ShowWarningRedBlink(source.has_value(), kRedBlinkSeconds);
  if (!source) return subject + " is NOT affected by Patience Decay...";
  return fmt::format("{} is affected by Patience Decay from {} customer...", subject, *source);
}

void CustomerUI::ShowWarningIcon(bool show) { warningIcon->SetActive(show); }

void CustomerUI::ShowCustomerStatusWarningIcon(const std::string& statusName, bool show) {
  // A status named "Grumpy" looks up "icon_grumpy".
  if (show) customerStatusWarning->UpdateStatusEffectIcon(SpriteForKey("icon_" + ToLower(statusName)));
  customerStatusWarning->SetActive(show);
}

void CustomerUI::ShowWarningRedBlink(bool show, float duration, std::optional<Color> color) {
  // Nothing happens if the blink is already in the wanted state, so a new duration or colour does
  // not reach one that is running.
  if (show == tweenWarningRedBlink.IsActive()) return;
  tweenWarningRedBlink.Kill();
  tweenWarningRedBlink = requestedStateView->SetBlinkRed(show, duration, color);
}

void CustomerUI::ShowWarningBlink(bool show) {
  if (show == tweenWarningBlink.IsActive()) return;
  tweenWarningBlink.Kill();
  tweenWarningBlink = requestedStateView->SetBlink(show);
}

// Effects overlap, so all of them swing about the resting scale: one that began from another's swing would stay large.
Sequence CustomerUI::NewScaleEffect() {
  const Sequence effect = Tweens::NewSequence(this);
  effect.OnKill([this] { Owner()->SetLocalScale(Vec3(1)); });
  return effect;
}

// The extra is counted from a scale of 1: 0.1 means 1.1, -0.1 means 0.9 and 0 is rest.
Tween CustomerUI::ScaleTo(float extra, float seconds) { return Tweens::Scale(Owner(), 1 + extra, seconds); }

void CustomerUI::ShowWarningBounce(bool show) {
  if (!ShouldStart(tweenWarningBounce, show)) return;
  // One round lasts 0.4 seconds, up to 1.1 and back.
  tweenWarningBounce = NewScaleEffect()
                           .Append(ScaleTo(0.1f, kBounceSeconds))
                           .Append(ScaleTo(0, kBounceSeconds))
                           .SetLoops(Tween::kForever);
}

void CustomerUI::ShowWarningBounceStep(const std::vector<float>& steps, float stepDuration) {
  // A sequence already under way is played out and not replaced by the new steps.
  if (tweenWarningBounceStep || steps.empty()) return;
  const Sequence effect = NewScaleEffect();
  for (const float step : steps) effect.Append(ScaleTo(step, stepDuration));
  // The closing step returns to rest whatever the list held: {0.1, -0.1} at 0.2 seconds each goes
  // 1.1, 0.9, 1 in 0.6 seconds.
  tweenWarningBounceStep = effect.Append(ScaleTo(0, stepDuration));
}

void CustomerUI::ShowWarningBounceOnce(bool show) {
  if (!ShouldStart(tweenWarningBounceOnce, show)) return;
  // Grows to 1.5, holds for half a second and shrinks back, 0.9 seconds in all.
  tweenWarningBounceOnce =
      NewScaleEffect().Append(ScaleTo(0.5f, kBounceSeconds)).AppendInterval(0.5f).Append(ScaleTo(0, kBounceSeconds));
}

void CustomerUI::ShowWarningShake(bool show) {
  if (!ShouldStart(tweenWarningShake, show)) return;
  const auto bubble = requestedStateView->Owner();
  // The bubble's resting place is noted here and put back on a kill, which can come in the middle
  // of a swing.
  tweenWarningShake = Tweens::ShakePosition(bubble, 2, {5, 5, 0}, 7, false)
                          .SetLoops(Tween::kForever)
                          .OnKill([bubble, rest = bubble->LocalPosition()] { bubble->SetLocalPosition(rest); });
}

void CustomerUI::ShowRandomizeIcon(bool show) {
  if (show == tweenRandomizeIcon.IsActive()) return;
  if (!show) {
    tweenRandomizeIcon.Kill();
    // The cycling leaves some arbitrary icon behind, so the remembered request is drawn again
    // before the closing wiggle.
    RefreshIconStates();
    return ShowWarningBounceStep({0.1f, -0.1f}, kBounceSeconds);
  }

  // The counter is shared, so the direct call below and the tween's own copy of this function
  // advance the same turn. With three icons the turns give 0, 1, 2 and then 0 again.
  const auto showNext = [this, turn = std::make_shared<size_t>(0)] {
    const auto& icons = G::stationPresentationFactory->iconSpriteList;
    if (!icons.empty()) requestedStateView->UpdateRequestedIcon(icons[(*turn)++ % icons.size()]);
  };
  // The tween's first step ends only after a quarter of a second, so the first icon is put up by
  // hand.
  showNext();
  tweenRandomizeIcon =
      Tweens::NewSequence(this).AppendInterval(kRandomIconSeconds).SetLoops(Tween::kForever).OnStepComplete(showNext);
}

void CustomerUI::SetBounce(bool active) { requestedStateView->Patience()->SetBounce(active); }

void CustomerUI::SetOutlineColor(Color color) { requestedStateView->SetOutlineColor(color); }

void CustomerUI::ResetOutlineColor() { SetOutlineColor(Color()); }

void CustomerUI::DEBUG_AnimateDizzyBlinkEffect() { requestedStateView->AnimateEffectIconBlink("Grumpy"); }
