#include "meta/collection_book/collection_book_hud.h"

#include "app/g.h"
#include "app/game_support.h"
#include "assets/asset_manager.h"
#include "data/save/user_data.h"
#include "engine/core/class_registry.h"
#include "engine/core/text.h"
#include "engine/motion/animator.h"
#include "engine/motion/tweens.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/text.h"
#include "framework/copy/copy_manager.h"
#include "framework/util/number_texts.h"
#include "framework/util/ui_extensions.h"
#include "framework/zoq.h"
#include "meta/collection_book/collection_book_manager.h"
#include "meta/collection_book/vip_mission_texts.h"
#include "meta/saga/saga_map_level_view.h"
#include "meta/saga/saga_map_window.h"
#include "presentation/dialog/dialog_ui.h"
#include "services/tracking/tracking_handler.h"
#include "ui/hub/ui_root.h"
#include "ui/lobby/lobby_ui.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(CollectionBookHUD, UIView);

namespace {

constexpr float kBarSeconds = 0.2f;
constexpr const char* kNote = "Announcement";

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

// The note stands in the free stretch of the bottom row before Play. Once the home has opened, its button stands to the
// book's right, where the note slipped under it and hid the mission's words or covered the home's stars: the note
// stands past it, and where the stretch left before Play is too short for it, above the row, at the place between the
// screen's left and Play that leaves the level to play in sight, covers none of the lobby's controls nor a lesson that
// speaks, and the fewest pins, nearest the book. The map fades the pins that it covers, as under any badge.
void CollectionBookHUD::PlaceTheNote() {
  const Ref<SceneObject> note = Owner()->FindDescendant(kNote);
  const Ref<SceneObject> place = Owner()->Parent();
  if (!note || !place || !place->Parent()) return;
  if (!noteX_) noteX_ = note->LocalPosition().x;
  if (!noteY_) noteY_ = note->LocalPosition().y;
  const Vec3 scale = note->LocalScale();
  // Measured at its own size and in its template's place, as its clips grow it in from there.
  note->SetLocalScale(Vec3(1));
  Vec3 at = note->LocalPosition();
  at.x = *noteX_, at.y = *noteY_;
  note->SetLocalPosition(at);
  const Rect own = ScreenSpace::RectOf(note), book = ScreenSpace::RectOf(Owner());
  const float gap = own.min.x - book.max.x;
  float right = ScreenSpace::RectOf(place).max.x;
  bool past = false;
  for (const Ref<SceneObject>& next : place->Parent()->Children()) {
    if (next == place)
      past = true;
    else if (past && next->ActiveInHierarchy())
      right = std::max(right, ScreenSpace::RectOf(next).max.x);
  }
  Vec2 to{right + gap, own.min.y};
  const Ref<SceneObject> play = G::lobbyUI ? G::lobbyUI->PlayButtonObject() : nullptr;
  const std::optional<Rect> playRect = play ? ScreenSpace::VisibleRectOf(play) : std::nullopt;
  if (playRect && to.x + own.Width() + gap > playRect->min.x && right > book.max.x)
    to = PlaceAboveTheRow(own, book, gap, playRect->min.x);
  const Ref<SceneObject> parent = note->Parent();
  const Vec2 by = ScreenSpace::ToLocal(parent, to) - ScreenSpace::ToLocal(parent, own.min);
  note->SetLocalPosition(at + Vec3(by, 0));
  note->SetLocalScale(scale);
}

Vec2 CollectionBookHUD::PlaceAboveTheRow(const Rect& note, const Rect& book, float gap, float playLeft) const {
  const auto meet = [](const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
  };
  std::vector<Rect> levelToPlay, pins;
  if (G::sagaMapWindow) {
    for (const Ref<SceneObject>& mark : G::sagaMapWindow->LevelToPlayMarks()) {
      if (const auto shown = ScreenSpace::VisibleRectOf(mark)) levelToPlay.push_back(*shown);
    }
    for (const auto& pin : G::sagaMapWindow->Owner()->GetComponentsInChildren<SagaMapLevelView>()) {
      if (const auto shown = ScreenSpace::VisibleRectOf(pin->Owner())) pins.push_back(*shown);
    }
  }
  std::vector<Rect> controls = G::lobbyUI ? G::lobbyUI->ControlsInSight() : std::vector<Rect>{};
  // A lesson that speaks meanwhile keeps its speaker and her words in sight.
  for (const Ref<DialogUI>& dialog : Scene::FindAll<DialogUI>()) {
    for (const DialogUIPositionData& slot : dialog->DialogUIPositionDatas()) {
      if (const auto words = ScreenSpace::VisibleRectOf(slot.Box())) controls.push_back(*words);
      if (const auto speaker = slot.PortraitOnScreen()) controls.push_back(*speaker);
    }
  }
  const float y = book.max.y + gap, width = note.Width(), step = width / 4;
  const float first = gap, last = std::max(first, playLeft - gap - width);
  struct Score {
    bool hidesTheLevel, hidesAControl;
    int pins;
    float away;
    auto operator<=>(const Score&) const = default;
  };
  std::optional<std::pair<Score, float>> best;
  for (float x = first;; x = std::min(last, x + step)) {
    for (const float at : {x, book.min.x}) {
      if (at < first || at > last) continue;
      const Rect there{{at, y}, {at + width, y + note.Height()}};
      const auto hides = [&](const std::vector<Rect>& rects) {
        return static_cast<int>(std::ranges::count_if(rects, [&](const Rect& r) { return meet(there, r); }));
      };
      const Score score{hides(levelToPlay) > 0, hides(controls) > 0, hides(pins), std::abs(at - book.min.x)};
      if (!best || score < best->first) best = {score, at};
    }
    if (x >= last) break;
  }
  return {best ? best->second : book.min.x, y};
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
    PlaceTheNote();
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
    PlaceTheNote();
    SetTriggerUIAnim(ANIM_TRIGGER_SHOW_INVITE);
    co_await Frames(2);
    if (self) co_await WaitUIAnimStateCorrect(ANIM_STATE_HIDE);
  }
}
