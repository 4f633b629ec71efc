/*
 * Pairs customers with their widgets in one list and companions with theirs in another, and passes
 * calls on to them. OnCustomerSpawned adds the entries and OnDespawnDestroyCustomerUI removes
 * them; calls about one customer are dropped when it has no entry, while others go to the whole
 * list. Heart changes also drive sounds, with the keys of the running warnings held in looping.
 * The drag hint is a single tooltip for all customers, joined here to a jump of the customer's own
 * widget.
 */
#include "presentation/customers/customer_presentation_factory.h"

#include "app/g.h"
#include "data/config/level_config.h"
#include "engine/core/class_registry.h"
#include "engine/scene/scene.h"
#include "framework/audio/audio_player.h"
#include "framework/audio/audio_type.h"
#include "framework/time_manager.h"
#include "presentation/customers/customer_animation.h"
#include "presentation/customers/customer_companion_ui.h"
#include "presentation/customers/customer_drag_tooltip.h"
#include "presentation/customers/customer_status_spawn_warning_ui.h"
#include "presentation/customers/customer_ui.h"
#include "simulation/customers/customer.h"
#include "simulation/customers/customer_companion.h"
#include "simulation/customers/customer_info.h"
#include "simulation/stations/customer_station.h"
#include "simulation/stations/item_type.h"
#include "simulation/stations/station.h"
#include "simulation/stations/station_type.h"
#include "simulation/stations/status_effect.h"
#include "simulation/tutorials/tutorial_service.h"
#include "ui/animation/ui_animation_view.h"
#include "ui/hub/ui_root.h"

REGISTER_CLASS(CustomerPresentationFactory, Component);

namespace {

using enum AudioType;
using Sounds = std::vector<AudioType>;

const Sounds audioPatienceWarning{patience_warning_01, patience_warning_02, patience_warning_03};
const Sounds audioPatienceRunOut{patience_run_out_01, patience_run_out_02, patience_run_out_03, patience_run_out_04,
                                 patience_run_out_05};
const Sounds audioPatienceMeterUp{patience_meter_up_01, patience_meter_up_02, patience_meter_up_03,
                                  patience_meter_up_04, patience_meter_up_05};
const Sounds audioPatienceMeterDown{patience_meter_down_01, patience_meter_down_02, patience_meter_down_03,
                                    patience_meter_down_04};
const Sounds audioCustomerArrive{customer_arrive_01, customer_arrive_02};
const Sounds audioMaleCustomerCheckout{Male_Happy1, Male_Happy2};
const Sounds audioFemaleCustomerCheckout{Female_Happy1, Female_Happy2};
const Sounds audioMaleCustomerAnnoyed{Male_Hmm1, Male_Hmm2};
const Sounds audioFemaleCustomerAnnoyed{Female_Hmm1, Female_Hmm2};

// The limit itself is still silent: after a voice at 100, a call at 102 plays nothing and one at
// 103 plays.
constexpr int64_t sameAudioCooldown = 2;

// The caller passes in the time of the last voice, so annoyed and checkout voices have separate
// cooldowns, while male and female voices of one kind share theirs.
void PlayVoice(int64_t& lastPlayed, CustomerGender gender, const Sounds& male, const Sounds& female) {
  const int64_t now = G::time->NowUnixTimeStamp();
  if (now - lastPlayed <= sameAudioCooldown) return;
  lastPlayed = now;
  if (gender == CustomerGender::Male) G::audioPlayer->PlayOneShot(male);
  if (gender == CustomerGender::Female) G::audioPlayer->PlayOneShot(female);
}

// Searches from the oldest entry on and returns the first match, or null when the owner has no
// widget. Callers rely on that null to skip owners that have already been removed.
template <class Owner, class Widget>
Ref<Widget> FindWidget(const std::vector<std::pair<Ref<Owner>, Ref<Widget>>>& widgets, const Ref<Owner>& owner) {
  for (const auto& [candidate, widget] : widgets) {
    if (candidate.Identity() == owner.Identity()) return widget;
  }
  return nullptr;
}

// The widget is destroyed before its entry is erased, since the entry is what leads to it. An
// owner without an entry changes nothing.
template <class Owner, class Widget>
void DestroyWidget(std::vector<std::pair<Ref<Owner>, Ref<Widget>>>& widgets, const Ref<Owner>& owner) {
  if (const auto widget = FindWidget(widgets, owner)) widget->DestroySelf();
  std::erase_if(widgets, [&](const auto& entry) { return entry.first.Identity() == owner.Identity(); });
}

}  // namespace

// The customer's id doubles as the key of its looping warning, so the key given to OnHeartsChanged
// has to be the same id, or the despawn could not stop the sound.
int CustomerPresentationFactory::KeyOf(const Ref<Customer>& customer) { return customer->CustomerId; }

Ref<CustomerUI> CustomerPresentationFactory::WidgetOf(const Ref<Customer>& customer) const {
  return FindWidget(customerUIs, customer);
}

Ref<CustomerCompanionUI> CustomerPresentationFactory::WidgetOf(const Ref<CustomerCompanion>& companion) const {
  return FindWidget(customerCompanionUIs, companion);
}

// --- Lifecycle and sounds

void CustomerPresentationFactory::Setup() {
  customerDragTooltip->HideAll();
  customerStatusSpawnWarningUi->Setup();
  customerStatusSpawnWarningUi->Hide();
}

// Stopping leaves the keys in looping, so that a later call with true can start the same warnings
// again.
void CustomerPresentationFactory::SetGameActive(bool active) {
  isGameActive = active;
  for (const int key : looping) {
    if (active) {
      G::audioPlayer->PlayLooping(audioPatienceWarning, key);
    } else {
      G::audioPlayer->StopLooping(key);
    }
  }
}

// The widget is set up before it enters the list, so WidgetOf does not find it during SetUp. The
// tutorial comes last, when both the customer and its companion can be looked up.
void CustomerPresentationFactory::OnCustomerSpawned(Ref<Customer> customer) {
  const auto widget = Clone(customerUIPrefab, Owner());
  widget->SetUp(customer);
  customerUIs.emplace_back(customer, widget);

  if (customer->HasCompanion()) {
    const auto bubbles = Clone(customerCompanionUIPrefab, Owner());
    bubbles->Setup(customer->companion);
    customerCompanionUIs.emplace_back(customer->companion, bubbles);
  }
  G::audioPlayer->PlayOneShot(audioCustomerArrive);
  G::tutorialService->TryStartTutorialCustomer(customer);
}

// The warning is stopped along with the widgets, as its loop would otherwise go on for a customer
// who has left. For a customer without a companion no second entry was made, so the last call
// finds nothing to remove.
void CustomerPresentationFactory::OnDespawnDestroyCustomerUI(Ref<Customer> customer) {
  StopWarning(KeyOf(customer));
  DestroyWidget(customerUIs, customer);
  DestroyWidget(customerCompanionUIs, customer->companion);
}

void CustomerPresentationFactory::DestroyAllCustomerUI() {
  // The sounds have to be stopped before the keys are cleared, because SetGameActive finds the
  // loops to stop by those keys.
  SetGameActive(false);
  looping.clear();
  // Each list is emptied before its widgets are destroyed, so the loop walks a list of its own,
  // and a lookup made meanwhile finds no widget that is on its way out.
  for (const auto& [customer, widget] : std::exchange(customerUIs, {})) widget->DestroySelf();
  for (const auto& [companion, widget] : std::exchange(customerCompanionUIs, {})) widget->DestroySelf();
}

void CustomerPresentationFactory::StartWarning(int key) {
  G::audioPlayer->PlayLooping(audioPatienceWarning, key);
  looping.insert(key);
}

void CustomerPresentationFactory::StopWarning(int key) {
  G::audioPlayer->StopLooping(key);
  looping.erase(key);
}

void CustomerPresentationFactory::OnRequestLost(Ref<Customer> customer) {
  const int key = KeyOf(customer);
  // A warning that already runs is not started over, and a customer whose patience is 0 gets none.
  if (!looping.contains(key) && customer->CurrentPatience() != 0) StartWarning(key);
}

// Turns a change of hearts into sounds. While the game is active, 2 to 1 starts the warning, an
// annoyed voice and a meter-down sound; 1 to 0 stops the warning and plays the run-out sound; 1 to
// 2 stops it and plays meter-up. A change from 0, such as 0 to 3, counts as the first report and
// is silent.
void CustomerPresentationFactory::OnHeartsChanged(Ref<Customer> customer, int hearts, int oldHearts, int key) {
  const bool isFirstReport = oldHearts == 0;
  if (isFirstReport || hearts == oldHearts) return;

  if (hearts == 1 && isGameActive) {
    StartWarning(key);
    PlayCustomerAnnoyedAudio(customer->CustomerInfo()->Gender());
  } else {
    // Also reached with one heart while the game is inactive, so no warning starts then.
    StopWarning(key);
  }

  if (hearts == 0 && isGameActive) {
    G::audioPlayer->PlayOneShot(audioPatienceRunOut);
  } else {
    G::audioPlayer->PlayOneShot(hearts > oldHearts ? audioPatienceMeterUp : audioPatienceMeterDown);
  }
}

void CustomerPresentationFactory::PlayCustomerAnnoyedAudio(CustomerGender gender) {
  PlayVoice(lastTimePlayedAudioCustomerAnnoyed, gender, audioMaleCustomerAnnoyed, audioFemaleCustomerAnnoyed);
}

void CustomerPresentationFactory::PlayCustomerCheckoutAudio(CustomerGender gender) {
  PlayVoice(lastTimePlayedAudioCustomerCheckout, gender, audioMaleCustomerCheckout, audioFemaleCustomerCheckout);
}

// --- One customer

void CustomerPresentationFactory::ShowIncome(Ref<Customer> customer, int cashEarned, int winStreakCashEarned,
                                             bool cashBooster, int sagaMapId, bool affectedByRichVip) {
  if (const auto widget = WidgetOf(customer))
    widget->ShowIncome(cashEarned, winStreakCashEarned, cashBooster, sagaMapId, affectedByRichVip);
}

void CustomerPresentationFactory::OnCustomerPatienceChanged(Ref<Customer> customer, int hearts, int previousHearts,
                                                            float maxPatience, float value) {
  if (const auto widget = WidgetOf(customer))
    widget->OnPatienceChanged(customer, hearts, previousHearts, maxPatience, value);
}

// Leads to a visual effect on the widget; no sound is played from here.
void CustomerPresentationFactory::PlayCustomerLikeReceivedSFX(Ref<Customer> customer) {
  if (const auto widget = WidgetOf(customer)) widget->PlayLikeReceivedVFX();
}

void CustomerPresentationFactory::SetCustomerPatienceOutlineColor(Ref<Customer> customer, Color color) {
  if (const auto widget = WidgetOf(customer)) widget->SetOutlineColor(color);
}

void CustomerPresentationFactory::ResetCustomerPatienceOutlineColor(Ref<Customer> customer) {
  if (const auto widget = WidgetOf(customer)) widget->ResetOutlineColor();
}

void CustomerPresentationFactory::ShowCustomerPatience(Ref<Customer> customer, bool show) {
  if (const auto widget = WidgetOf(customer)) widget->ShowPatience(show);
}

void CustomerPresentationFactory::ShowCustomerThinking(Ref<Customer> customer, bool show) {
  if (const auto widget = WidgetOf(customer)) widget->ShowThinking(show);
}

void CustomerPresentationFactory::ShowCustomerWaiting(Ref<Customer> customer, bool show, const std::string& iconKey) {
  if (const auto widget = WidgetOf(customer)) widget->ShowWaiting(show, iconKey);
}

void CustomerPresentationFactory::ShowCustomerWarningIcon(Ref<Customer> customer, bool show) {
  if (const auto widget = WidgetOf(customer)) widget->ShowWarningIcon(show);
}

void CustomerPresentationFactory::ShowCustomerStatusWarningIcon(Ref<Customer> customer, const std::string& statusName,
                                                                bool show) {
  if (const auto widget = WidgetOf(customer)) widget->ShowCustomerStatusWarningIcon(statusName, show);
}

void CustomerPresentationFactory::ShowCustomerWarningRedBlink(Ref<Customer> customer, bool show, float duration,
                                                              std::optional<Color> color) {
  if (const auto widget = WidgetOf(customer)) widget->ShowWarningRedBlink(show, duration, color);
}

void CustomerPresentationFactory::ShowCustomerWarningBlink(Ref<Customer> customer, bool show) {
  if (const auto widget = WidgetOf(customer)) widget->ShowWarningBlink(show);
}

void CustomerPresentationFactory::ShowCustomerWarningBounce(Ref<Customer> customer, bool show) {
  if (const auto widget = WidgetOf(customer)) widget->ShowWarningBounce(show);
}

void CustomerPresentationFactory::ShowCustomerWarningBounceStep(Ref<Customer> customer,
                                                                const std::vector<float>& scaleStep,
                                                                float stepDuration) {
  if (const auto widget = WidgetOf(customer)) widget->ShowWarningBounceStep(scaleStep, stepDuration);
}

void CustomerPresentationFactory::ShowCustomerWarningBounceOnce(Ref<Customer> customer, bool show) {
  if (const auto widget = WidgetOf(customer)) widget->ShowWarningBounceOnce(show);
}

void CustomerPresentationFactory::ShowCustomerWarningShake(Ref<Customer> customer, bool show) {
  if (const auto widget = WidgetOf(customer)) widget->ShowWarningShake(show);
}

// Uses the widget's SetBounce, which is separate from the ShowWarningBounce that
// ShowCustomerWarningBounce calls. The drag hint switches this one on and off.
void CustomerPresentationFactory::ShowCustomerWarningJump(Ref<Customer> customer, bool show) {
  if (const auto widget = WidgetOf(customer)) widget->SetBounce(show);
}

void CustomerPresentationFactory::ShowRandomizeIcon(Ref<Customer> customer, bool show) {
  if (const auto widget = WidgetOf(customer)) widget->ShowRandomizeIcon(show);
}

void CustomerPresentationFactory::ToggleDistractedByToddler(Ref<Customer> customer, bool flag) {
  if (const auto widget = WidgetOf(customer)) widget->ToggleDistractedByToddler(flag);
}

// --- One companion

void CustomerPresentationFactory::ShowCustomerCompanionBubbleThinking(Ref<CustomerCompanion> companion, bool show) {
  if (const auto widget = WidgetOf(companion)) widget->ShowBubbleThinking(show);
}

void CustomerPresentationFactory::ShowCustomerCompanionBubblePetRequest(Ref<CustomerCompanion> companion, bool show) {
  if (const auto widget = WidgetOf(companion)) widget->ShowBubblePetRequest(show);
}

void CustomerPresentationFactory::ShowCustomerCompanionBubbleExclamation(Ref<CustomerCompanion> companion, bool show) {
  if (const auto widget = WidgetOf(companion)) widget->ShowBubbleExclamation(show);
}

void CustomerPresentationFactory::ShowCustomerCompanionBubblePetHungry(Ref<CustomerCompanion> companion, bool show) {
  if (const auto widget = WidgetOf(companion)) widget->ShowBubblePetHungry(show);
}

void CustomerPresentationFactory::ShowCustomerCompanionBubblePetHeart(Ref<CustomerCompanion> companion, bool show) {
  if (const auto widget = WidgetOf(companion)) widget->ShowBubblePetHeart(show);
}

void CustomerPresentationFactory::ShowCustomerCompanionBubbleToddler(Ref<CustomerCompanion> companion, bool show,
                                                                     bool withExclamation) {
  if (const auto widget = WidgetOf(companion)) widget->ShowBubbleToddler(show, withExclamation);
}

void CustomerPresentationFactory::ShowCustomerCompanionBubbleToddlerNotice(Ref<CustomerCompanion> companion,
                                                                           bool show) {
  if (const auto widget = WidgetOf(companion)) widget->ShowBubbleToddlerNotice(show);
}

void CustomerPresentationFactory::ShowCustomerCompanionBubbleToddlerSolved(Ref<CustomerCompanion> companion,
                                                                           bool show) {
  if (const auto widget = WidgetOf(companion)) widget->ShowBubbleToddlerSolved(show);
}

// Takes down all of the companion's bubbles at once. The timers of the brief ones run on, and
// ShowBriefly finishes such a timer when its bubble is shown again.
void CustomerPresentationFactory::HideCustomerCompanionBubble(Ref<CustomerCompanion> companion) {
  if (const auto widget = WidgetOf(companion)) widget->HideAll();
}

// --- Every customer

void CustomerPresentationFactory::RefreshIconStates() {
  // This loop and most of those below walk the live list, so what they call must not spawn or
  // despawn a customer: adding or erasing an entry would invalidate the loop.
  for (const auto& [owner, widget] : customerUIs) widget->RefreshIconStates();
}

void CustomerPresentationFactory::RestorePatience() {
  for (const auto& [owner, widget] : customerUIs) widget->RestorePatience();
}

void CustomerPresentationFactory::RestorePatienceAnimateFill() {
  for (const auto& [owner, widget] : customerUIs) widget->RestorePatienceAnimateFill();
}

// Every widget gets the call along with the customer it concerns, and it is left to the widget to
// tell whether that is its own.
void CustomerPresentationFactory::CustomerStatusEffectChanged(Ref<Customer> customer, Ref<IStatusEffect> statusEffect,
                                                              bool active) {
  for (const auto& [owner, widget] : customerUIs) widget->StatusEffectChanged(customer, statusEffect, active);
}

void CustomerPresentationFactory::UpdateRequestStationIcon(Ref<Customer> customer, StationType stationType) {
  for (const auto& [owner, widget] : customerUIs) widget->UpdateRequestStationIcon(customer, stationType);
}

void CustomerPresentationFactory::RequestIcon(Ref<Station> station, ItemType item, const std::string& sprite) {
  for (const auto& [owner, widget] : customerUIs) widget->RequestIcon(station, item, sprite);
}

void CustomerPresentationFactory::StationItemDelivered(Ref<Customer> customer, ItemType item) {
  // The customer records the delivery first, so the widgets play their effect when the request has
  // already been updated. The loop starts afterwards and sees the list as that call left it.
  customer->OnRequestCompleted(item);
  for (const auto& [owner, widget] : customerUIs) widget->PlayItemDeliveredVFX(customer, item);
}

// The argument is ignored: all widgets refresh, whichever effect has changed.
void CustomerPresentationFactory::OnRefreshCustomerStatusNegativeEffect(std::string_view) {
  for (const auto& [customer, widget] : customerUIs) widget->RefreshCustomerStatusVisualNegativeEffect();
}

void CustomerPresentationFactory::SetCustomerPatienceBoostChange(int customerId, bool active) {
  for (const auto& [customer, widget] : customerUIs) {
    // Matched by id, as the caller has no reference to the customer. The reference in the entry is
    // tested first because it can be empty while the widget is still listed.
    if (customer && customer->CustomerId == customerId) widget->SetPatienceBoostChange(active);
  }
}

void CustomerPresentationFactory::PauseGame(bool isGamePaused) {
  // Walks a copy of the list, so entries can come or go while customers and widgets react to the
  // pause. A widget is paused even when its customer is gone.
  for (const auto& [customer, widget] : std::vector(customerUIs)) {
    if (customer) customer->PauseGame(isGamePaused);
    widget->PauseGame(isGamePaused);
  }
}

void CustomerPresentationFactory::OnCustomerTimeReset(float oldTime, float newTime) {
  for (const auto& [customer, widget] : customerUIs) {
    if (customer) customer->OnTimeReset(oldTime, newTime);
  }
}

// No customer is passed in, so the animation of every customer still present is told of the tip.
void CustomerPresentationFactory::OnCustomerCheckOut(int tipEarned) {
  for (const auto& [customer, widget] : customerUIs) {
    if (customer) customer->customerAnimation->CheckingOut(tipEarned);
  }
}

void CustomerPresentationFactory::OnStationProgressOver(Ref<CustomerStation> station) {
  for (const auto& [customer, widget] : customerUIs) {
    if (customer) customer->customerAnimation->OnStationProgressOver(station);
  }
}

void CustomerPresentationFactory::ShowComboPatienceRestoreParticles(ComboMilestoneRewardType rewardType) {
  const Ref<UIAnimationView> flights = G::uiRoot->UIAnimationView.GetWindow();
  // A copy again, so that the list may change while the flights are being spawned.
  for (const auto& [customer, widget] : std::vector(customerUIs)) {
    // The reward is applied in the callback and not here. By then the customer or the widget may
    // be gone, so both are captured by value and tested separately.
    Detach(flights->SpawnComboMilestoneParticle(rewardType, widget, -1, false, 1, [customer, widget] {
      if (customer) customer->AnimateFillUpPatience();
      if (widget) widget->SetComboMilestoneRestore();
    }));
  }
}

// --- The drag hint

void CustomerPresentationFactory::ShowCustomerDragTooltip(Ref<Customer> customer, StationType stationType) {
  if (customerDragTooltipMode == CustomerDragTooltipMode::Hand) {
    customerDragTooltip->ShowHand(customer, stationType);
  } else {
    customerDragTooltip->ShowBubble(customer);
  }
  // The customer's widget jumps in either mode, even when ShowHand has found no free station and
  // shows nothing.
  ShowCustomerWarningJump(customer, true);
}

// With forceHide the tooltip disappears at once, without the fade of the bubble. Otherwise it is
// touched only while a hint is showing.
void CustomerPresentationFactory::HideCustomerDragTooltip(bool forceHide) {
  if (forceHide) {
    customerDragTooltip->HideAll();
  } else if (customerDragTooltip->isShow) {
    // HideBubble has to come before HideHand, which clears isShow: with isShow already false,
    // HideBubble would return without fading the bubble.
    Detach(customerDragTooltip->HideBubble());
    customerDragTooltip->HideHand();
  }
  // Any widget may have been set jumping by an earlier hint, so all of them are stopped, whether
  // or not a hint was showing.
  for (const auto& [customer, widget] : customerUIs) widget->SetBounce(false);
}

// The tooltip stays if it is pointing at another customer, but this customer's jump ends in any
// case.
void CustomerPresentationFactory::HideCustomerDragTooltip(Ref<Customer> customer) {
  if (customerDragTooltipMode == CustomerDragTooltipMode::Hand) {
    customerDragTooltip->HideHandSpecificCustomer(customer);
  } else {
    customerDragTooltip->HideBubbleSpecificCustomer(customer);
  }
  ShowCustomerWarningJump(customer, false);
}

// Without this overload a raw pointer would convert to bool, which C++ prefers to building a Ref,
// and the call would hide the hints of all customers by force.
void CustomerPresentationFactory::HideCustomerDragTooltip(Customer* customer) {
  HideCustomerDragTooltip(Ref<Customer>(customer));
}
