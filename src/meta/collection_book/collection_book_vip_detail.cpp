/*
 * Shows one VIP at a time from the book's cached list and reacts to the buttons, swipes and taps
 * around its figure. Setup wires the handlers and must come first; SetSelectedVIPIndex then
 * borrows the figure from the VIP page and fills in texts, icons and mission progress. The
 * stepping and back buttons hand the figure back, so page and detail share one model per VIP.
 * Inviting unlocks the VIP and lets an animation reveal the new layout, while the go button closes
 * the book and leads to the place where the mission advances. Code that resumes after a wait
 * checks that the view still exists before touching it.
 */
#include "meta/collection_book/collection_book_vip_detail.h"

#include "app/g.h"
#include "app/game_support.h"
#include "app/scenes/scene_loader.h"
#include "app/signals/f.h"
#include "assets/asset_manager.h"
#include "data/config/game_config.h"
#include "data/save/user_data.h"
#include "engine/core/class_registry.h"
#include "engine/core/frame.h"
#include "engine/core/text.h"
#include "engine/motion/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_player.h"
#include "framework/copy/copy_manager.h"
#include "framework/util/ui_extensions.h"
#include "framework/zoq.h"
#include "meta/collection_book/collection_book_manager.h"
#include "meta/collection_book/collection_book_popup.h"
#include "meta/collection_book/collection_book_vip_view.h"
#include "meta/collection_book/vip_gesture_input.h"
#include "meta/collection_book/vip_mission_texts.h"
#include "meta/saga/saga_map_handler.h"
#include "meta/saga/saga_map_service.h"
#include "meta/upgrades/opened_from.h"
#include "services/tracking/tracking_handler.h"
#include "simulation/customers/customer_info.h"
#include "simulation/customers/customer_status_object.h"
#include "simulation/tutorials/tutorial_service.h"
#include "ui/hub/ui_root.h"
#include "ui/lobby/auto_surfacing_popup_type.h"
#include "ui/lobby/lobby_ui.h"
#include "ui/lobby/popup_auto_surface_manager.h"
#include "ui/widgets/base_tooltip_view.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(CollectionBookVIPDetail, UIView);

namespace {

// How long the notice about an unavailable mission stays up before it hides itself.
constexpr float kFloatingSeconds = 2;

CollectionBookManager& Book() { return *G::collectionBookManager; }
std::string Copy(const std::string& key) { return Zoq::Copy()->GetCopy(key); }
void SetSprite(const Ref<Image>& image, const std::string& name) { TrySetSprite(image, G::asset->GetSprite(name)); }

// The VIP's two powers: the last that acts as it leaves, and the last that it leaves behind.
Ref<CustomerStatusObject> LastStatus(const VIPGeneralInfo& vip, bool leftBonus) {
  Ref<CustomerStatusObject> found;
  if (!vip.info) return found;
  for (const auto& status : vip.info->CustomerStatusObjects()) {
    const std::string name = EnumName(status->effectType);
    // There is no break on a match, so a later status replaces an earlier one: of two names ending
    // in OnExit, the second is returned. Null means that the VIP has no info or no such power.
    if (leftBonus ? name.starts_with("LeftBonus") : name.ends_with("OnExit")) found = status;
  }
  return found;
}

std::string WithAmounts(const std::string& copy, const Ref<CustomerStatusObject>& status) {
  // Without a status the placeholders stay in the copy; SetSelectedVIPIndex switches off the
  // icon's parent for such a power.
  if (!status) return copy;
  return Replace(Replace(copy, "{0}", fmt::to_string(status->amount)), "{1}", fmt::to_string(status->additionalAmount));
}

}  // namespace

void CollectionBookVIPDetail::OnCreated() { vipIdleAnimationTimer = ANIM_AUTOPLAY_TIME; }

// Runs on each opening from the list and before a VIP is selected, because SetSelectedVIPIndex
// takes the figure from vipView.
void CollectionBookVIPDetail::Setup(Ref<CollectionBookPopup> inPopup, Ref<CollectionBookVIPView> inVipView) {
  popup = inPopup;
  vipView = inVipView;
  vipIdleAnimationTimer = ANIM_AUTOPLAY_TIME;
  const std::pair<Ref<CustomButton>, std::function<void()>> wiring[] = {
      {backButton, [this] { OnBackButtonPressed(); }},
      {invitationButton, [this] { Detach(OnInvitationButtonPressed()); }},
      {nextButton, [this] { OnNextButtonPressed(); }},
      {prevButton, [this] { OnPrevButtonPressed(); }},
      {favoriteButton, [this] { OnFavoriteButtonPressed(); }},
      {goButton, [this] { Detach(OnGoButtonPressed()); }},
      {skill1TooltipButton, [this] { OnSkillTooltipButtonPressed(1); }},
      {skill2TooltipButton, [this] { OnSkillTooltipButtonPressed(2); }}};
  // The view is reused between openings, so old handlers are removed first; two handlers on
  // nextButton would step two VIPs with one tap.
  for (const auto& [target, handler] : wiring) {
    target->onClick.Clear();
    target->onClick.Add(this, handler);
  }
  vipGestureInput->onClick.Clear();
  vipGestureInput->onClick.Add(this, [this] { OnVIPGestureClick(); });
  vipGestureInput->onSwipeHorizontal.Clear();
  vipGestureInput->onSwipeHorizontal.Add(this, [this](float swipe) { OnVIPGestureSwipeHorizontal(swipe); });
  // These may have been left open by the previous opening, so they are put away here.
  skill1Tooltip->SetActive(false);
  skill2Tooltip->SetActive(false);
  missionUnavailableFloatingText->SetActive(false);
}

// The db check comes first, so data() is only asked for when a VIP has been selected.
bool CollectionBookVIPDetail::IsInvited() const { return currentVIPInfo.db && currentVIPInfo.data().isUnlocked; }

void CollectionBookVIPDetail::OnUpdate() {
  // The countdown stands still while the figure is acting or the VIP is locked; only idle time of
  // an invited VIP counts towards the next automatic action.
  if (!IsInvited() || !currentVIPModel || !currentVIPModel->IsIdle()) return;
  vipIdleAnimationTimer -= Frame::DeltaTime();
  if (vipIdleAnimationTimer <= 0) OnVIPGestureClick();
}

void CollectionBookVIPDetail::OnVIPGestureClick() {
  if (!IsInvited() || !currentVIPModel || !currentVIPModel->IsIdle()) return;
  // Taps and the automatic action share this path, so a tap also puts off the next automatic
  // action by the full five seconds.
  vipIdleAnimationTimer = ANIM_AUTOPLAY_TIME;
  currentVIPModel->SetTriggerUIAnim(CollectionBookVIPModel::ANIM_TRIGGER_ACTION);
}

void CollectionBookVIPDetail::OnVIPGestureSwipeHorizontal(float swipeValue) {
  if (!currentVIPModel) return;
  const Ref<SceneObject> figure = currentVIPModel->Owner();
  const Vec3 euler = figure->LocalEuler();
  // Turns the figure about its vertical axis against the swipe: at 30, a swipe of 10 gives 20. A
  // locked VIP can be turned too, as only a model is required.
  figure->SetLocalEuler({euler.x, euler.y - swipeValue, euler.z});
}

void CollectionBookVIPDetail::ShowInvitedLayout(bool invited) {
  // The two layouts exclude each other: skills, name, story, favourite button and ornaments on one
  // side, mission and invitation on the other.
  rootSkill->SetActive(invited);
  favoriteButton->Owner()->SetActive(invited);
  vipNameText->Owner()->SetActive(invited);
  vipDescText->Owner()->SetActive(invited);
  rootMissionAndInvite->SetActive(!invited);
  for (const auto& ornament : vipUnlockOrnaments) ornament->SetActive(invited);
}

void CollectionBookVIPDetail::SetSelectedVIPIndex(int vipDataIndex, bool skipModelAnimation) {
  const auto& vips = Book().vipCachedInfo;
  // An index outside the cached list leaves the previous selection and its texts as they were.
  if (vipDataIndex < 0 || vipDataIndex >= std::ssize(vips)) return;
  currentIndex = vipDataIndex;
  currentVIPInfo = vips[vipDataIndex];
  const std::string key = currentVIPInfo.data().infoKey;
  // A slot may have no figure, so the model can be null here; the texts are filled in all the
  // same, and the gesture methods check for it.
  currentVIPModel = vipView ? vipView->GetModel(vipDataIndex) : nullptr;
  if (vipView) vipView->MoveModelToAnotherContainer(vipDataIndex, vipModelContainer, skipModelAnimation);

  ShowInvitedLayout(IsInvited());
  favoriteMark->SetActive(currentVIPInfo.data().isFavorite);

  vipNameText->SetText(Copy("vip_name_" + key));
  invitationButtonInactiveText->SetText(Copy("Popup_VIPBook_Invitation_Detail_Button_Invite"));
  invitationButtonActiveText->SetText(Copy("Popup_VIPBook_Invitation_Detail_Button_Invite"));
  goButtonText->SetText(Copy("Popup_VIPBook_Invitation_Detail_Button_Play"));
  vipDescText->SetText(Copy("Popup_VIPBook_Detail_" + key + "_Bio_Desc"));
  const auto performance = LastStatus(currentVIPInfo, false), buff = LastStatus(currentVIPInfo, true);
  skill1Title->SetText(Copy("Popup_VIPBook_Detail_" + key + "_Title"));
  skill1Desc->SetText(WithAmounts(Copy("Popup_VIPBook_Detail_" + key + "_Tooltip_Performance"), performance));
  // A VIP without one of the two powers shows only the other.
  skill1Icon->Owner()->Parent()->SetActive(static_cast<bool>(performance));
  skill2Icon->Owner()->Parent()->SetActive(static_cast<bool>(buff));
  if (performance) SetSprite(skill1Icon, "ui_vip_icon_skill_" + EnumName(performance->effectType));
  skill2Title->SetText(Copy("Popup_VIPBook_Detail_" + key + "_Tooltip_Buff_Title"));
  skill2Desc->SetText(WithAmounts(Copy("Popup_VIPBook_Detail_" + key + "_Tooltip_Buff"), buff));
  if (buff) SetSprite(skill2Icon, "ui_vip_icon_skill_" + EnumName(buff->effectType));
  invitationLetterHeaderText->SetText(Copy("Popup_VIPBook_Invite_" + key + "_Title"));
  invitationLetterContent->SetText(Copy("Popup_VIPBook_Invite_" + key + "_Desc"));

  const CollectionBookVIPDB& row = *currentVIPInfo.db;
  if (row.unlockType == VIPUnlockType::SpendCash) {
    TrySetSprite(missionIcon,
                 G::asset->GetCurrencySprite(CurrencyType::Coins, G::sagaMapService->sagaMapId, 0, 1, false));
  } else {
    // The variant picture without sub-levels applies to WinLevel missions alone, and only when the
    // configuration removes sub-levels.
    const bool hideSubLevels = row.unlockType == VIPUnlockType::WinLevel && G::gameConfig->abTestConfig.removeSubLevels;
    SetSprite(missionIcon, "ui_vip_image_mission_" + EnumName(row.unlockType) + (hideSubLevels ? "_HideSubLevel" : ""));
  }
  const int64_t progress = currentVIPInfo.data().unlockProgress;
  missionTitleText->SetText(VipMissionTexts::Requirement("Popup_VIPBook_Invitation_Detail_Requirement_", row));
  missionProgressText->SetText(VipMissionTexts::Progress(progress, row.unlockRequirement));
  // Casting before the division keeps the fraction: 3 of 4 fills 0.75. Progress beyond the
  // requirement, such as 7 of 5, stops at 1, and a requirement of 0 is divided as 1.
  missionProgressBar->fillAmount =
      std::min(1.0f, static_cast<float>(progress) / static_cast<float>(std::max<int64_t>(1, row.unlockRequirement)));

  // One answer drives both buttons: when the VIP can be unlocked, the invitation turns active and
  // the go button shows its completed look; otherwise both show the opposite view.
  const bool unlockable = Book().IsVIPUnlockable(key);
  invitationButtonActiveView->SetActive(unlockable);
  invitationButtonInactiveView->SetActive(!unlockable);
  goButtonCompleted->SetActive(unlockable);
  goButtonOnGoing->SetActive(!unlockable);
}

void CollectionBookVIPDetail::OnNextButtonPressed() {
  if (!vipView || vipView->SlotCount() == 0) return;
  // The current figure goes back before the selection changes, since SetSelectedVIPIndex
  // overwrites currentIndex; in the other order the old figure would stay in this view's
  // container. The remainder then wraps the step: with 5 slots, index 4 leads to 0.
  vipView->ReturnModelToContainer(currentIndex, true);
  SetSelectedVIPIndex((currentIndex + 1) % vipView->SlotCount(), true);
  SetTriggerUIAnim(ANIM_TRIGGER_SHOW);
}

void CollectionBookVIPDetail::OnPrevButtonPressed() {
  if (!vipView || vipView->SlotCount() == 0) return;
  vipView->ReturnModelToContainer(currentIndex, true);
  // Adding the slot count before subtracting keeps the remainder from going negative: with 5
  // slots, index 0 gives 4 % 5, which is 4.
  SetSelectedVIPIndex((currentIndex + vipView->SlotCount() - 1) % vipView->SlotCount(), true);
  SetTriggerUIAnim(ANIM_TRIGGER_SHOW);
}

void CollectionBookVIPDetail::OnBackButtonPressed() {
  // Cleared at once, so that the page's own OnHide does not run this method a second time.
  isActive = false;
  Detach(Hide(true, false));
  if (!vipView) return;
  vipView->rootItems->SetActive(true);
  // Returns the figures to their slots with a transition and rereads the state, as an invitation
  // or a new favourite may have changed it while the list was hidden.
  vipView->RefreshView(false);
}

Task<> CollectionBookVIPDetail::OnInvitationButtonPressed() {
  G::gameSupport->trackingHandler->TrackCollectionBookUIInteraction("tap", "vip_invite", "");
  const std::string key = currentVIPInfo.db ? currentVIPInfo.data().infoKey : "";
  // The button can be tapped while the mission is still open; the tap is tracked but unlocks
  // nothing.
  if (key.empty() || !Book().IsVIPUnlockable(key)) co_return;
  const Ref<CollectionBookVIPDetail> self(this);
  if (popup) popup->HideTabMenu();
  Book().TryUnlockVIP(key);
  SetTriggerUIAnim(ANIM_TRIGGER_INVITE);
  // Two frames pass between setting the trigger and waiting for the show state, so that the wait
  // does not begin in the very frame of the trigger.
  co_await Frames(2);
  if (!self) co_return;
  co_await WaitUIAnimStateCorrect(ANIM_STATE_SHOW);
  if (!self) co_return;
  // Selects the same VIP again to reread its data after the unlock, which refreshes the texts, the
  // favourite mark and the buttons, and puts the figure upright in its container.
  SetSelectedVIPIndex(currentIndex, true);
  if (currentVIPModel) currentVIPModel->SetTriggerUIAnim(CollectionBookVIPModel::ANIM_TRIGGER_IDLE);
  if (popup) popup->ShowTabMenu();
}

void CollectionBookVIPDetail::OnInviteAnimation() {
  // Reached through an animation event during the invitation, before the reselection at its end.
  // The figure fades from dark to light while it acts.
  if (currentVIPModel) {
    currentVIPModel->SetDarkVisual(false, true);
    currentVIPModel->SetTriggerUIAnim(CollectionBookVIPModel::ANIM_TRIGGER_ACTION);
  }
  // The invited layout is forced here instead of being derived from the data, so the reveal keeps
  // time with the animation.
  ShowInvitedLayout(true);
  G::audioPlayer->PlayClip(AudioType::VIP_Unlock);
}

void CollectionBookVIPDetail::OnAnimationEvent(const AnimationEvent& event) {
  // These strings have to match the event names stored in the animation; renaming a method here
  // does not rename its event. Other names are ignored.
  if (event.name == "OnInviteAnimation") OnInviteAnimation();
  if (event.name == "PlaySfxEnvelope") PlaySfxEnvelope();
  if (event.name == "PlaySfxApplause") PlaySfxApplause();
}

void CollectionBookVIPDetail::PlaySfxEnvelope() { G::audioPlayer->PlayClip(AudioType::SFX_whatsnew_popup); }

void CollectionBookVIPDetail::PlaySfxApplause() { G::audioPlayer->PlayClip(AudioType::applause); }

void CollectionBookVIPDetail::OnFavoriteButtonPressed() {
  if (!IsInvited()) return;
  Book().SetVIPFavorite(currentVIPInfo.data().infoKey);
  // The mark is read back from the data after the change, not flipped here, so it shows what the
  // book has recorded.
  favoriteMark->SetActive(currentVIPInfo.data().isFavorite);
  if (currentVIPInfo.data().isFavorite) OnVIPGestureClick();
}

Task<> CollectionBookVIPDetail::CloseBook() {
  // Going back first returns the figure and restores the list, so the book opens on the list next
  // time.
  OnBackButtonPressed();
  if (popup) co_await popup->Hide();
}

// Takes the player to where the mission moves on.
Task<> CollectionBookVIPDetail::OnGoButtonPressed() {
  G::gameSupport->trackingHandler->TrackCollectionBookUIInteraction("tap", "vip_go", "");
  if (!currentVIPInfo.db) co_return;
  const Ref<CollectionBookVIPDetail> self(this);
  // Once CloseBook has been awaited, the cases use only global services and user data and none of
  // this view's members.
  switch (currentVIPInfo.db->unlockType) {
    case VIPUnlockType::SpendCash: {
      co_await CloseBook();
      auto& progress = G::userData->Progress;
      // The map that holds the player's progress has to be open before the focus moves to a level
      // on it.
      if (G::sagaMapService->sagaMapId != progress.SageUnlockedMapId)
        co_await G::sagaMapHandler->OpenWorldMap(progress.SageUnlockedMapId);
      co_await F::SagaMapFocusOnLevelAsync(G::sagaMapService->GetMaxCompletedLevel());
      // The index lies one below the claimed id: id 4 gives index 3. It is set before the upgrades
      // open, and that opening is detached, so tracking does not wait for it.
      G::sagaMapService->UpdateLastLocationUpgradeIndex(progress.SageLocationClaimedId - 1);
      Detach(G::sagaMapHandler->OpenSpaLocationUpgrades(progress.SageLocationClaimedId, OpenedFrom::VIP));
      G::gameSupport->trackingHandler->TrackOpenUpgradePopup("button_upgrade", "vip_popup");
      break;
    }
    case VIPUnlockType::SpendStar: {
      // Three outcomes: an unlocked home is loaded, too few stars bring up the notice with the
      // book left open, and enough stars lead to the unlock popup. With a minimum of 10, 9 stars
      // give the notice and 10 the popup.
      const auto& home = G::userData->homeDecorData;
      if (home.unlocked) {
        co_await CloseBook();
        Detach(G::sceneLoader->LoadHomeDecor(home.lastUnlockedHouseInfo));
      } else if (G::userData->Progress.Stars < G::gameConfig->homeDecorConfig.minStarToUnlock) {
        missionUnavailableText->SetText(Copy("Popup_VIPBook_Invitation_Detail_Requirement_SpendStar_Floating_Locked"));
        // The fresh source is needed because a token from the cancelled one would start out
        // cancelled. AnimateFloatingText reads its token from this member, so the replacement
        // comes before the call.
        floatingTextCancel.Cancel();
        floatingTextCancel = {};
        Detach(AnimateFloatingText());
      } else {
        co_await CloseBook();
        G::uiRoot->ShowHomeDecorUnlockPopup();
        if (G::tutorialService->IsRunning())
          G::popupAutoSurfaceManager->SetPopupAsShown(AutoSurfacingPopupType::HomeDecorReminder);
      }
      break;
    }
    case VIPUnlockType::UseSpinWheel:
      co_await CloseBook();
      F::OpenLotteryWheel();
      break;
    case VIPUnlockType::ReachLevel:
    case VIPUnlockType::ReachSpa:
    case VIPUnlockType::WinLevel:
      co_await CloseBook();
      // Without a lobby the book just closes.
      if (G::lobbyUI) G::lobbyUI->OnPlayButtonPressed();
      break;
    default: break;
  }
}

void CollectionBookVIPDetail::OnSkillTooltipButtonPressed(int skill) {
  // Ends the wait that belongs to an earlier tooltip, then takes a new source for this one.
  tooltipCancel.Cancel();
  tooltipCancel = {};
  // Any number other than 1 is treated as the second skill.
  const auto shown = skill == 1 ? skill1Tooltip : skill2Tooltip;
  const auto other = skill == 1 ? skill2Tooltip : skill1Tooltip;
  // Only one tooltip is open at a time. The button of the open one is disabled until the touch
  // that closes it, while the other stays usable for switching over.
  shown->SetActive(true);
  other->SetActive(false);
  (skill == 1 ? skill2TooltipButton : skill1TooltipButton)->interactable = true;
  (skill == 1 ? skill1TooltipButton : skill2TooltipButton)->interactable = false;
  Detach(TouchAnywhereToHideTooltip(tooltipCancel.Token()));
}

Task<> CollectionBookVIPDetail::TouchAnywhereToHideTooltip(CancellationToken token) {
  const Ref<CollectionBookVIPDetail> self(this);
  // The view may be destroyed during this wait, hence the check before its members are used.
  co_await BaseTooltipView::UntilTouchedAnywhere(token);
  if (!self) co_return;
  skill1Tooltip->SetActive(false);
  skill2Tooltip->SetActive(false);
  skill1TooltipButton->interactable = skill2TooltipButton->interactable = true;
}

Task<> CollectionBookVIPDetail::AnimateFloatingText() {
  // The token is copied at the start, so a source put in place by a later press does not affect
  // this run.
  const CancellationToken token = floatingTextCancel.Token();
  const Ref<CollectionBookVIPDetail> self(this);
  // A notice that is still showing is switched off until the end of the frame, so a repeated press
  // visibly starts it anew.
  if (missionUnavailableFloatingText->ActiveSelf()) {
    missionUnavailableFloatingText->SetActive(false);
    co_await EndOfFrame(token);
  }
  if (!self) co_return;
  missionUnavailableFloatingText->SetActive(true);
  co_await Delay(kFloatingSeconds, token);
  if (self) missionUnavailableFloatingText->SetActive(false);
}

Task<> CollectionBookVIPDetail::OnHide() {
  // The source stays cancelled after this; the go button replaces it before the notice is shown
  // again.
  floatingTextCancel.Cancel();
  missionUnavailableFloatingText->SetActive(false);
  co_return;
}
