#include "meta/collection_book/collection_book_hud.h"

#include "app/g.h"
#include "app/game_support.h"
#include "assets/asset_manager.h"
#include "data/save/user_data.h"
#include "engine/core/class_registry.h"
#include "engine/core/text.h"
#include "engine/motion/animator.h"
#include "engine/motion/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/copy/copy_manager.h"
#include "framework/util/number_texts.h"
#include "framework/util/ui_extensions.h"
#include "framework/zoq.h"
#include "meta/collection_book/collection_book_manager.h"
#include "meta/collection_book/vip_mission_texts.h"
#include "services/tracking/tracking_handler.h"
#include "ui/hub/ui_root.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(CollectionBookHUD, UIView);

namespace {

constexpr float kBarSeconds = 0.2f;

CollectionBookManager& Book() { return *G::collectionBookManager; }

}  // namespace

void CollectionBookHUD::Setup() {
  // Bundles that arrived during this session are loaded here; the lobby sets the button up again once they are.
  if (Book().IsCollectionBookFeatureUnlocked() && !Book().IsAssetsReady()) Detach(G::asset->TryLoadDownloadedUI());
  const bool ready = Book().IsCollectionBookFeatureUnlocked() && Book().IsAssetsReady();
  Owner()->SetActive(ready);
  if (!ready) return redDotNotif->SetActive(false);
  inviteText->SetCopyKey("HUD_New_VIP");
  redDotNotif->SetActive(Book().HasUnlockableVIP() || Book().HasClaimableCustomerGroupRewards() ||
                         Book().HasClaimableManagerGroupRewards() || Book().HasAnyCustomerToLevelUp());
  for (const Ref<CustomButton>& button : {Ref<CustomButton>(bookButton), Ref<CustomButton>(bookButtonOnTooltip)}) {
    if (!button) continue;
    button->onClick.Clear();
    button->onClick.Add(this, &CollectionBookHUD::OnBookButtonPressed);
  }
}

void CollectionBookHUD::OnAnimationEvent(const AnimationEvent& event) {
  if (event.name == "ToggleAllowBarProgress") ToggleAllowBarProgress();
}

void CollectionBookHUD::OnBookButtonPressed() {
  G::uiRoot->ShowCollectionBookPopup();
  G::gameSupport->trackingHandler->TrackCollectionBookUIInteraction("tap", "ui_ContactBook", "");
}

Task<> CollectionBookHUD::WaitUntilShown() {
  co_await Until([weak = Ref<CollectionBookHUD>(this)] { return !weak || weak->Owner()->ActiveInHierarchy(); });
}

void CollectionBookHUD::ShowMission(const VIPGeneralInfo& vip, int64_t shownValue) {
  missionTitleText->SetText(VipMissionTexts::Requirement("Popup_VIPBook_Invitation_Detail_Requirement_", *vip.db));
  missionProgressText->SetText(VipMissionTexts::Progress(shownValue, vip.db->unlockRequirement));
}

// The VIPs whose missions moved since the last visit, one after another.
Task<> CollectionBookHUD::CheckProgress() {
  co_await WaitUntilShown();
  const Ref<CollectionBookHUD> self(this);
  for (size_t i = 0; i < Book().vipCachedInfo.size() && self; ++i) {
    const VIPGeneralInfo vip = Book().vipCachedInfo[i];
    CollectionBookVIPData& data = vip.data();
    if (data.isUnlocked || data.recentAddedProgress < 1) continue;

    TrySetSprite(vipIcon, G::asset->GetSprite("ui_collectionbook_hud_image_vip_" + data.infoKey));
    const int64_t requirement = std::max<int64_t>(1, vip.db->unlockRequirement);
    // Progress is set, not added, for some missions, so what was added may exceed what there is.
    const int64_t from = std::max<int64_t>(0, data.unlockProgress - data.recentAddedProgress);
    const int64_t to = data.unlockProgress;
    ShowMission(vip, from);
    data.recentAddedProgress = 0;
    allowBarProgress = false;
    if (Book().IsVIPUnlockable(data.infoKey)) {
      SetTriggerUIAnim(ANIM_TRIGGER_SHOW_PROGRESS_INVITE);
      data.hasShownInviteNotif = true;
    } else {
      SetTriggerUIAnim(ANIM_TRIGGER_SHOW_PROGRESS);
    }
    missionProgressBar->fillAmount = static_cast<float>(from) / static_cast<float>(requirement);
    co_await Until([self] { return !self || self->allowBarProgress; });
    if (!self) co_return;
    const float toFill = static_cast<float>(to) / static_cast<float>(requirement);
    Tweens::Fill(missionProgressBar, toFill, kBarSeconds);
    Tweens::Value(self, static_cast<float>(from), static_cast<float>(to), kBarSeconds, [self, vip](float shown) {
      if (self) self->ShowMission(vip, static_cast<int64_t>(shown));
    });
    co_await Delay(kBarSeconds);
    if (self) ShowMission(vip, to);
    co_await Frames(2);
    if (self) co_await WaitUIAnimStateCorrect(ANIM_STATE_HIDE);
  }
}

Task<> CollectionBookHUD::CheckUnlockable() {
  co_await WaitUntilShown();
  const Ref<CollectionBookHUD> self(this);
  for (size_t i = 0; i < Book().vipCachedInfo.size() && self; ++i) {
    CollectionBookVIPData& data = Book().vipCachedInfo[i].data();
    if (data.isUnlocked || data.hasShownInviteNotif || !Book().IsVIPUnlockable(data.infoKey)) continue;
    data.hasShownInviteNotif = true;
    TrySetSprite(vipIcon, G::asset->GetSprite("ui_collectionbook_hud_image_vip_" + data.infoKey));
    SetTriggerUIAnim(ANIM_TRIGGER_SHOW_INVITE);
    co_await Frames(2);
    if (self) co_await WaitUIAnimStateCorrect(ANIM_STATE_HIDE);
  }
}
