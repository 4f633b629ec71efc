/*
 * Builds one card per house, each house card builds its room cards, and states come from the last
 * unlocked house and room in the save. Work that needs visible cards (animation triggers, the
 * first scroll, the completion sequence) runs in detached tasks that wait until the object is
 * active, so Setup can run while the popup is hidden. The sequence is steered by save flags that
 * are cleared only after their part has played. Rent is refreshed by the house cards themselves,
 * and collecting it freezes the star counter while particles fly to it.
 */
#include "meta/home_decor/ui/home_decor_room_selection_popup.h"

#include "app/g.h"
#include "app/game_support.h"
#include "app/scenes/scene_loader.h"
#include "app/signals/f.h"
#include "assets/asset_manager.h"
#include "data/db/db_service.h"
#include "engine/core/class_registry.h"
#include "engine/input/input.h"
#include "engine/motion/animator.h"
#include "engine/motion/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "framework/copy/copy_manager.h"
#include "framework/util/number_texts.h"
#include "framework/util/time_texts.h"
#include "framework/zoq.h"
#include "meta/home_decor/home_decor_manager.h"
#include "services/tracking/tracking_handler.h"
#include "simulation/tutorials/tutorial_service.h"
#include "ui/animation/currency_tweens.h"
#include "ui/animation/special_particle_type.h"
#include "ui/animation/ui_animation_view.h"
#include "ui/hub/ui_root.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(HomeDecorRoomSelectionRoomView, Component);
REGISTER_CLASS(HomeDecorRoomSelectionHouseView, Component);
REGISTER_CLASS(HomeDecorRoomSelectionPopup, UIPopup);

namespace {

constexpr char kAddress[] = "ui/home_decor_room_selection";
constexpr char kHouseAddress[] = "ui/home_decor_room_selection/house";
constexpr float kTooltipSeconds = 3;
// A fixed wait after a trigger; the animator is not asked when its clip ends.
constexpr float kCardAnimationWait = 1;
constexpr float kSnapSeconds = 1;
constexpr float kRentRefreshSeconds = 1;
constexpr float kStarFlightWait = 1.5f;
constexpr float kHiddenCardScale = 0.5f;

using State = HomeDecorSelectionState;

HomeDecorManager& Manager() { return *G::homeDecorManager; }
std::string Copy(std::string_view key) { return Zoq::Copy()->GetCopy(key); }

// Holds the trigger back until the card is active in the hierarchy. The card must not be null on
// entry, because its token is read before the first wait; the check inside the wait covers a card
// that goes away later.
Task<> TriggerWhenShown(Ref<Component> card, Ref<Animator> anim, std::string trigger) {
  co_await Until([card] { return !card || card->Owner()->ActiveInHierarchy(); }, card->DestroyToken());
  if (anim) anim->SetTrigger(trigger);
}

}  // namespace

// --- A room's card

void HomeDecorRoomSelectionRoomView::Setup(HouseInfoData infoData, State state) {
  // SetRoomSprite and OnButtonClicked read these two fields, so they are stored before either can
  // run.
  houseInfo = infoData;
  currentState = state;
  rootLocked->SetActive(state == State::Locked || state == State::ComingSoon);
  rootProgressing->SetActive(state == State::Progressing);
  rootCompleted->SetActive(state == State::Completed);
  txtRoomName->SetText(Manager().GetRoomName(infoData));
  txtRoomName->Owner()->SetActive(state != State::ComingSoon);
  rootNewRoomTag->SetActive(false);
  button->onClick.Clear();
  button->onClick.Add(this, &HomeDecorRoomSelectionRoomView::OnButtonClicked);
  SetRoomSprite();
  switch (state) {
    case State::Locked:
      imgLockedState->sprite = G::asset->GetSprite("home_decor_icon_lock");
      // The text names the room that has to be finished first: the card of room index 3 names
      // index 2. Room 0 has no room before it, so its text is left as it was.
      if (infoData.roomIndex >= 1) {
        txtLockedDesc->SetText(CopyUtil::Format(Copy("Popup_Meta_Home_Room_NextRoom_Locked"), "0",
                                                Manager().GetRoomName({infoData.houseIndex, infoData.roomIndex - 1})));
      }
      break;
    case State::ComingSoon:
      imgLockedState->sprite = G::asset->GetSprite("home_decor_icon_construction");
      txtLockedDesc->SetText(Copy("Popup_Meta_Home_Soon_room_Info"));
      break;
    case State::Progressing:
      txtRoomProgress->SetText(fmt::format("{}/{}", Manager().GetAppliedRoomSlotCount(infoData, true),
                                           Manager().GetRoomSlotCount(infoData, true)));
      txtDecorate->SetText(Copy("Popup_Meta_Home_Button_Decorate"));
      // The popup clears this flag near the end of its own Setup, after the cards are built, so
      // the tag has to be decided here.
      if (HomeDecorManager::Data().waitingForNewRoom) {
        txtNewRoomTag->SetText(Copy("Popup_Meta_Home_Soon_room_Tag_New"));
        rootNewRoomTag->SetActive(true);
      }
      Detach(ShowAnimation("Unlocked"));
      break;
    case State::Completed: Detach(ShowAnimation("Completed")); break;
  }
}

void HomeDecorRoomSelectionRoomView::SetRoomSprite() {
  // Indices are zero-based and sprite names start at one: house 0, room 2 gives
  // home_decor_image_room_1_3_completed when completed, and the _empty variant when locked or in
  // progress.
  const std::string name =
      currentState == State::ComingSoon
          ? "home_decor_image_room_comingsoon"
          : fmt::format("home_decor_image_room_{}_{}{}", houseInfo.houseIndex + 1, houseInfo.roomIndex + 1,
                        currentState == State::Completed ? "_completed" : "_empty");
  imgRoom->sprite = G::asset->GetSprite(name);
}

void HomeDecorRoomSelectionRoomView::OnButtonClicked() {
  if (currentState == State::Locked || currentState == State::ComingSoon) {
    ShowTooltip();
    return;
  }
  // The popup is looked up when the callback runs, not when the button is pressed, since it may
  // have been closed in between.
  Detach(G::sceneLoader->LoadHomeDecor(houseInfo, [] {
    if (const auto popup = G::uiRoot->homeDecorRoomSelectionPopup.IfOpen()) popup->OnClose();
  }));
  G::gameSupport->trackingHandler->TrackHomeDecorUiPressed("change_room");
}

void HomeDecorRoomSelectionRoomView::ShowTooltip() {
  rootTooltip->Owner()->SetActive(true);
  rootTooltip->SetTrigger("Show");
  // The number identifies this press. After a third press the counter is 3, and routines still
  // holding 1 or 2 end without hiding the tooltip.
  Detach(TouchAnywhereToHideTooltip(++touchAnywhereRoutine));
}

// Waits for a press, then for its release. If the three seconds run out with no press, the second
// loop is skipped; once a press has come, the timer no longer falls and only the release ends the
// wait.
Task<> HomeDecorRoomSelectionRoomView::TouchAnywhereToHideTooltip(int generation) {
  float timer = kTooltipSeconds;
  // The press that opened the tooltip has already gone; a new press and its release close it.
  while (!Input::PointerPressed() && timer > 0) {
    co_await NextFrame(DestroyToken());
    timer -= Frame::DeltaTime();
  }
  while (!Input::PointerReleased() && timer > 0) co_await NextFrame(DestroyToken());
  // Checked after the waits, because a newer press may have reopened the tooltip meanwhile and its
  // own routine must be the one to hide it.
  if (generation != touchAnywhereRoutine) co_return;
  rootTooltip->SetTrigger("Hide");
}

Task<> HomeDecorRoomSelectionRoomView::ShowAnimation(std::string trigger) {
  co_await TriggerWhenShown(this, anim, trigger);
}

Task<> HomeDecorRoomSelectionRoomView::ShowUnlockAnimation() {
  co_await ShowAnimation("Unlocking");
  co_await Delay(kCardAnimationWait, DestroyToken());
}

// Returns as soon as the trigger is set, unlike the unlock animation, which also waits a second.
Task<> HomeDecorRoomSelectionRoomView::ShowCompleteAnimation() { co_await ShowAnimation("Completing"); }

// --- A house's card

void HomeDecorRoomSelectionHouseView::Setup(const HomeDecorHouseDB& houseDB, State inState) {
  // RefreshRent changes the button sprite only when this value changes. Starting from true means a
  // house with no claimable rent turns grey on the first refresh, while a claimable one keeps the
  // sprite its card came with.
  rentClaimable = true;
  dtBuff = 0;
  state = inState;
  houseIndex = houseDB.index;
  rootLocked->SetActive(state == State::Locked);
  txtLockedDesc->Owner()->SetActive(state == State::Locked);
  rootComingSoon->SetActive(state == State::ComingSoon);
  txtComingSoonDesc->Owner()->SetActive(state == State::ComingSoon);
  rootUnlocked->SetActive(state == State::Progressing || state == State::Completed);
  rootRentUnlocked->SetActive(state == State::Completed);
  rootRentLocked->SetActive(state == State::Progressing);
  txtHouseName->Owner()->SetActive(state != State::ComingSoon);
  if (state == State::Locked) {
    // Two passes fill two placeholders: the previous house's name goes into 0, then this house's
    // name into 1.
    const std::string previous =
        CopyUtil::Format(Copy("Popup_Meta_Home_NextHome_Locked"), "0", Manager().GetHouseName(houseIndex - 1));
    txtLockedDesc->SetText(CopyUtil::Format(previous, "1", Manager().GetHouseName(houseIndex)));
  }
  if (state != State::ComingSoon) txtHouseName->SetText(Manager().GetHouseName(houseIndex));
  txtComingSoon->SetText(Copy("Popup_Meta_Home_Soon"));
  txtComingSoonDesc->SetText(Copy("Popup_Meta_Home_Soon_Desc"));
  SetHouseSprite();
  // A house that is coming soon stops here, so it gets no room cards and its roomList stays empty.
  // Code that indexes roomList has to allow for that.
  if (state == State::ComingSoon) {
    Detach(ShowAnimation("ComingSoon"));
    return;
  }
  const HomeDecorData& home = HomeDecorManager::Data();
  // While the house completion flag is set, the house in progress is left without its resting
  // state, because AnimateItems will play its unlock.
  if (state == State::Completed || (state == State::Progressing && !home.showHouseSelectionCompletedAnimation)) {
    Detach(ShowAnimation("Unlocked"));
  }
  // exchange empties roomList before the old cards are destroyed, so the list never holds a
  // destroyed card.
  for (const auto& room : std::exchange(roomList, {})) Destroy(room->Owner());
  int completed = 0;
  // Readiness is tested before progress. In a house in progress with 5 rooms, 4 of them ready and
  // room 2 the latest, rooms 0 and 1 are Completed, 2 is Progressing, 3 is Locked and 4 is
  // ComingSoon. A locked house leaves its ready rooms Locked.
  for (int i = 0; i < houseDB.roomCount; ++i) {
    State roomState = State::Locked;
    if (i >= houseDB.roomReadyCount) {
      roomState = State::ComingSoon;
    } else if (state == State::Progressing) {
      const int latest = home.lastUnlockedHouseInfo.roomIndex;
      roomState = i < latest ? State::Completed : i == latest ? State::Progressing : State::Locked;
    } else if (state == State::Completed) {
      roomState = State::Completed;
    }
    completed += state == State::Progressing && roomState == State::Completed ? 1 : 0;
    const auto card = Clone(prefabRoomView, roomContainer);
    card->Owner()->SetActive(true);
    card->Owner()->name = fmt::format("Room{}", i);
    card->Setup({houseIndex, i}, roomState);
    roomList.push_back(card);
  }
  if (state == State::Progressing) {
    rentLockedProgressText->SetText(fmt::format("{}/{}", completed, houseDB.roomCount));
    // Two finished rooms out of five read 2/5 and fill 0.4 of the bar. Rooms that are not ready
    // still count in the total, and a house without rooms gives 0 instead of dividing by zero.
    rentLockedFillAmountImg->fillAmount =
        houseDB.roomCount > 0 ? static_cast<float>(completed) / static_cast<float>(houseDB.roomCount) : 0;
  }
  if (state == State::Completed) {
    txtRented->SetText(Copy("Popup_Meta_Home_Label_Rented"));
    rentCollectButtonText->SetText(Copy("Popup_Meta_Home_Button_Collect_Rent"));
    if (btnCollectStars->txt) btnCollectStars->txt->SetText(Copy("Popup_Meta_Home_Button_Collect_Rent"));
    RefreshRent();
    btnCollectStars->onClick.Clear();
    btnCollectStars->onClick.Add(this, &HomeDecorRoomSelectionHouseView::OnBtnCollectStarsClicked);
  }
}

void HomeDecorRoomSelectionHouseView::SetHouseSprite() {
  imgHouse->sprite = G::asset->GetSprite(fmt::format("home_decor_image_home_{}", houseIndex + 1));
}

void HomeDecorRoomSelectionHouseView::RefreshRent() {
  const bool claimable = Manager().IsOfflineEarningClaimable(houseIndex);
  rootRentStarAmount->SetActive(claimable);
  rootRentTimer->SetActive(!claimable);
  if (claimable) {
    // The cast drops the fraction, so 12.9 stars show as 12.
    rentStarAmountText->SetText(std::to_string(static_cast<int64_t>(Manager().GetClaimableStars(houseIndex))));
  } else {
    // The manager answers in seconds, which are scaled by 1000 before formatting: 90 becomes
    // 90000.
    rentTimerText->SetText(
        ToPrettySimpleTime(Manager().GetTimerToMinimumClaimableAmountInSecs(houseIndex) * 1000, 0, false));
  }
  // The sprite is looked up only when the answer flips, not on each one-second refresh.
  if (claimable != rentClaimable) {
    rentCollectButtonImg->sprite =
        G::asset->GetSprite(claimable ? "home_decor_button_green_gradient" : "ui_common_button_grey_primary");
    rentClaimable = claimable;
  }
}

void HomeDecorRoomSelectionHouseView::OnUpdate() {
  dtBuff += Frame::DeltaTime();
  // Only a visible countdown needs refreshing. Once the rent is claimable RefreshRent hides the
  // timer, and this stops until a claim brings the timer back.
  if (!rootRentTimer->ActiveSelf() || dtBuff < kRentRefreshSeconds) return;
  // Subtracting keeps the remainder: at 1.02 seconds, 0.02 carries over and the ticks do not
  // drift.
  dtBuff -= kRentRefreshSeconds;
  if (state == State::Completed) RefreshRent();
}

Task<> HomeDecorRoomSelectionHouseView::OnBtnCollectStarsClicked() {
  // The freeze has to come before the claim, so that the counter keeps its old number until the
  // stars have flown. The last line lifts it whether or not the claim succeeds.
  G::currencyTweens->FreezeDisplayValue(CurrencyType::Stars, true);
  double amount = 0;
  if (Manager().ClaimLocationOfflineEarning(houseIndex, amount)) {
    RefreshRent();
    // The popup supplies the place the stars fly to. Without it no particles are spawned, but the
    // wait below still runs.
    const auto popup = G::uiRoot->homeDecorRoomSelectionPopup.IfLoaded();
    if (popup) {
      G::uiRoot->UIAnimationView.GetWindow()->SpawnSpecialParticles(
          SpecialParticleType::HomeDecorStars, static_cast<int>(amount), rentCollectButtonImg->Owner()->Position(),
          popup->starsParticleTarget->Position(), popup->starsParticleTarget);
    }
    // No destroy token is passed, so this wait is not tied to the card's life, and the release
    // after it touches only global state.
    co_await Delay(kStarFlightWait);
  }
  G::currencyTweens->FreezeDisplayValue(CurrencyType::Stars, false);
}

Task<> HomeDecorRoomSelectionHouseView::ShowAnimation(std::string trigger) {
  co_await TriggerWhenShown(this, anim, trigger);
}

Task<> HomeDecorRoomSelectionHouseView::ShowUnlockAnimation() {
  co_await ShowAnimation("Unlocking");
  co_await Delay(kCardAnimationWait, DestroyToken());
}

// Waits out the animation after the trigger, which keeps AnimateItems from scrolling away from the
// finished house too early.
Task<> HomeDecorRoomSelectionHouseView::ShowCompleteAnimation() {
  co_await ShowAnimation("Completing");
  co_await Delay(kCardAnimationWait, DestroyToken());
}

// --- The popup

void HomeDecorRoomSelectionPopup::Setup() {
  G::tutorialAgentRegistry->Register(this);
  G::currencyTweens->Watch(CurrencyType::Stars, this, [this](int64_t) { RenderStars(); });
  for (const auto& house : std::exchange(houseList, {})) Destroy(house->Owner());
  btnClose->onClick.Clear();
  btnClose->onClick.Add(this, &HomeDecorRoomSelectionPopup::OnBtnCloseClicked);
  txtTitle->SetText(Copy("Popup_Meta_Home_Title"));

  const HomeDecorData& home = HomeDecorManager::Data();
  const auto& houses = G::dbService->db->homeDecorHouseDbs;
  // With house 1 as the latest and house 3 not available, the cards come out Completed,
  // Progressing, Locked and ComingSoon. Availability is tested first, so it overrides progress.
  for (int i = 0; i < static_cast<int>(houses.size()); ++i) {
    const HomeDecorHouseDB& row = houses[i];
    const int latest = home.lastUnlockedHouseInfo.houseIndex;
    const State state = !row.available ? State::ComingSoon
                        : i < latest   ? State::Completed
                        : i == latest  ? State::Progressing
                                       : State::Locked;
    const auto card = Clone(prefabHouseView, houseContainer);
    card->Owner()->SetActive(true);
    card->Owner()->name = fmt::format("House{}", i);
    card->Setup(row, state);
    houseList.push_back(card);
    // The first unavailable house is the last card. The list can therefore be shorter than the
    // table, but a card's position still equals its house index.
    if (!row.available) break;
  }
  const auto current = HouseCard(home.lastUnlockedHouseInfo.houseIndex);
  if (current) Detach(SnapTo(current->Owner(), false));
  if (current && current->state != State::ComingSoon) Detach(AnimateItems());
  // Cleared only after the cards have read it for their tag. If the latest room is not available
  // yet the flag stays set, and AnimateItems holds back that room's unlock.
  if (Manager().IsRoomAvailable(home.lastUnlockedHouseInfo)) HomeDecorManager::Data().waitingForNewRoom = false;
}

Ref<HomeDecorRoomSelectionHouseView> HomeDecorRoomSelectionPopup::HouseCard(int houseIndex) const {
  if (houseList.empty()) return nullptr;
  // With three cards, house 5 and house -1 both give card 2. A caller that needs the exact house
  // must check the index itself, as AnimateItems does.
  return houseIndex >= 0 && houseIndex < static_cast<int>(houseList.size()) ? houseList[houseIndex] : houseList.back();
}

void HomeDecorRoomSelectionPopup::RenderStars() {
  // Shows the display value, not the player's balance, which is how a freeze can hold the number
  // during a star flight.
  textStars->SetText(PrettyString(G::currencyTweens->GetOrCreateDisplayValue(CurrencyType::Stars).Value.Value()));
}

Task<> HomeDecorRoomSelectionPopup::SnapTo(Ref<SceneObject> target, bool animate) {
  // The scroll position is computed from the content's size and the card's place in it, so the
  // layout must be rebuilt first.
  Layout::Rebuild(contentPanel);
  if (!animate) {
    // The wait also ends when the popup dies, hence the second check. The layout is rebuilt again
    // afterwards because the popup may have been inactive until now.
    co_await Until([this] { return !IsAlive() || Owner()->ActiveInHierarchy(); });
    if (!IsAlive() || !target) co_return;
    Layout::Rebuild(contentPanel);
    scrollRect->SetNormalizedPosition(CalculateFocusedScrollPosition(target));
    co_return;
  }
  const Vec2 from = scrollRect->NormalizedPosition();
  const Vec2 to = CalculateFocusedScrollPosition(target);
  const Ref<ScrollView> scroll = scrollRect;
  // Start and end are fixed before the tween, and the lambda holds the scroll view itself instead
  // of the popup. Going from 0.2 to 0.8, an eased t of 0.5 gives 0.5.
  co_await Tweens::Value(scroll, 0, 1, kSnapSeconds, [scroll, from, to](float t) {
    scroll->SetNormalizedPosition(from + (to - from) * t);
  }).SetEase(Ease::OutExpo);
}

Vec2 HomeDecorRoomSelectionPopup::CalculateFocusedScrollPosition(const Ref<SceneObject>& item) const {
  const Rect rect = item->LocalRect();
  const Vec3 world = item->TransformPoint(Vec3(rect.Center(), 0));
  const Vec3 local = contentPanel->WorldToLocal() * Vec4(world, 1);
  const Vec2 size = contentPanel->Size();
  // Local coordinates are measured from the pivot; adding size times pivot measures them from the
  // content's lower corner instead. With a width of 1000 and a pivot of 0.5, a local x of -200
  // becomes 300.
  return CalculateFocusedScrollPosition(Vec2(local) + size * contentPanel->Pivot());
}

Vec2 HomeDecorRoomSelectionPopup::CalculateFocusedScrollPosition(Vec2 focusPoint) const {
  const Vec3 scale = contentPanel->LocalScale();
  const Vec2 content = contentPanel->Size() * Vec2(scale);
  const Vec2 viewport = contentPanel->Parent()->Size();
  Vec2 result = scrollRect->NormalizedPosition();
  for (int axis = 0; axis < 2; ++axis) {
    // An axis that does not scroll, or whose content fits the viewport, keeps its current
    // position. The size test also keeps the divisor below positive.
    if (content[axis] > viewport[axis] && (axis == 0 ? scrollRect->horizontal : scrollRect->vertical)) {
      // Centres the focus point where the range allows: content 1000, viewport 400 and focus 300
      // at scale 1 give (300 - 200) / 600, about 0.17. A focus of 100 would give a negative value
      // and is clamped to 0.
      result[axis] = std::clamp(
          (focusPoint[axis] * scale[axis] - viewport[axis] / 2) / (content[axis] - viewport[axis]), 0.0f, 1.0f);
    }
  }
  return result;
}

// Plays the finished room's completion; if that also finished a house, the house's completion, the
// scroll to the next house and its unlock follow; last comes the new room's unlock. Each step is
// awaited, so their order here is the order on screen.
Task<> HomeDecorRoomSelectionPopup::AnimateItems() {
  HomeDecorData& home = HomeDecorManager::Data();
  if (!home.showRoomSelectionCompletedAnimation && !home.showHouseSelectionCompletedAnimation) co_return;
  const HouseInfoData completed = Manager().GetPrevHouseInfoData();
  const HouseInfoData unlocked = home.lastUnlockedHouseInfo;
  const auto completedHouse = HouseCard(completed.houseIndex);
  const auto unlockedHouse = HouseCard(unlocked.houseIndex);
  // A saved room that no card shows plays nothing, and never leaves the input blocked.
  if (!completedHouse || !unlockedHouse || completed.houseIndex >= static_cast<int>(houseList.size()) ||
      completed.roomIndex >= static_cast<int>(completedHouse->roomList.size())) {
    co_return;
  }
  const auto completedRoom = completedHouse->roomList[completed.roomIndex];
  const int count = static_cast<int>(unlockedHouse->roomList.size());
  F::BlockInput(true, false, "AnimateItems");
  // The destructor lifts the block on every way out, including the early return when the popup
  // dies during a wait. It is declared after the block is set, so the earlier returns do not
  // unblock what was never blocked.
  struct Unblock {
    ~Unblock() { F::BlockInput(false, false, "AnimateItems"); }
  } unblock;
  // The next house's rooms start small and transparent, ready for the staggered entrance below.
  // Their animators are switched off while the tweens drive scale and alpha, and come back on when
  // each sequence ends.
  if (home.showHouseSelectionCompletedAnimation) {
    for (const auto& room : unlockedHouse->roomList) {
      room->anim->SetEnabled(false);
      room->Owner()->SetLocalScale(Vec3(kHiddenCardScale));
      room->canvasGroup->alpha = 0;
    }
  }
  co_await Until([this] { return !IsAlive() || Owner()->ActiveInHierarchy(); });
  if (!IsAlive()) co_return;
  co_await completedRoom->ShowCompleteAnimation();
  // Runs only when progress moved to another house that is available and has a card of its own,
  // not the fallback that HouseCard may return.
  if (completed.houseIndex != unlocked.houseIndex && unlocked.houseIndex < static_cast<int>(houseList.size()) &&
      Manager().IsHouseAvailable(unlocked.houseIndex)) {
    co_await completedHouse->ShowCompleteAnimation();
    co_await SnapTo(unlockedHouse->Owner(), true);
    co_await unlockedHouse->ShowUnlockAnimation();
    // With the default timings, four rooms start at 0, 0.05, 0.10 and 0.15 seconds, and each takes
    // 0.2 seconds to grow past full size and 0.1 to settle.
    float delay = 0;
    for (const auto& room : unlockedHouse->roomList) {
      const Ref<SceneObject> card = room->Owner();
      Tweens::Kill(card);
      Tweens::Fade(room->canvasGroup, 1, showDurationInSec).SetDelay(delay);
      Tweens::NewSequence(card)
          .AppendInterval(delay)
          .Append(Tweens::Scale(card, itemsScaleUpValue, showDurationInSec * 2 / 3))
          .Append(Tweens::Scale(card, 1.0f, showDurationInSec / 3))
          .AppendCallback([room] {
            if (room) room->anim->SetEnabled(true);
          });
      delay += showPerItemDelayInSec;
    }
    // After four rooms delay stands at 0.20, so this waits 0.5 seconds, a little past the last
    // card's end at 0.45.
    co_await Delay(delay + showDurationInSec);
    // Cleared after the sequence, so one that was cut short can play again at the next opening.
    home.showHouseSelectionCompletedAnimation = false;
  }
  // While the next room is still awaited, its unlock is skipped and the flag stays set, which
  // leaves the unlock for a later opening.
  if (unlocked.roomIndex < count && !home.waitingForNewRoom) {
    co_await unlockedHouse->roomList[unlocked.roomIndex]->ShowUnlockAnimation();
    home.showRoomSelectionCompletedAnimation = false;
    // Indices are zero-based: this is the first room of the second house.
    if (unlocked.houseIndex == 1 && unlocked.roomIndex == 0) {
      Detach(G::tutorialService->TryStartSpecificTutorial(TutorialType::HomeDecorNewHouse, DestroyToken()));
    }
  }
}

void HomeDecorRoomSelectionPopup::OnClose() { Detach(Hide()); }

void HomeDecorRoomSelectionPopup::OnBtnCloseClicked() {
  OnClose();
  // With no room loaded there is no room to go back to, so closing leads to the lobby.
  if (!Manager().IsRoomLoaded()) Detach(G::sceneLoader->GoToLobby(true, false));
}

// Matches by prefix, so that addresses of single room cards reach GetTarget too; IsOpen accepts
// only the popup's own address.
bool HomeDecorRoomSelectionPopup::CanMatch(const std::string& address) const { return address.starts_with(kAddress); }

bool HomeDecorRoomSelectionPopup::IsOpen(const std::string& address) const {
  return address == kAddress && Owner()->ActiveInHierarchy();
}

Task<Ref<SceneObject>> HomeDecorRoomSelectionPopup::GetTarget(std::string address) {
  const auto at = address.find(kHouseAddress);
  if (at == std::string::npos) co_return nullptr;
  // "house1/room0" and "house/1/room/0" both name room 0 of house 1.
  std::string rest = address.substr(at + std::strlen(kHouseAddress));
  // For "house1/room0" the rest is "1/room0"; for "house/1/room/0" the leading slash is dropped
  // and "1/room/0" remains. The steps below then reduce the room part to "0" in both.
  if (rest.starts_with('/')) rest.erase(0, 1);
  const auto slash = rest.find('/');
  const int house = std::stoi(rest.substr(0, slash));
  std::string room = rest.substr(slash + 1);
  if (room.starts_with("room")) room.erase(0, 4);
  if (room.starts_with('/')) room.erase(0, 1);
  // The address must name a card that exists, since at() throws for an index outside the list. The
  // result is the parent of the room's button, not the button.
  co_return houseList.at(house)->roomList.at(std::stoi(room))->button->Owner()->Parent();
}
