#include "meta/collection_book/collection_book_hud.h"

#include "app/g.h"
#include "app/game_support.h"
#include "assets/asset_manager.h"
#include "data/save/user_data.h"
#include "engine/core/class_registry.h"
#include "engine/core/text.h"
#include "engine/host/host.h"
#include "engine/motion/animator.h"
#include "engine/motion/ease.h"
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
#include "ui/hub/sights_of_many.h"
#include "ui/hub/ui_root.h"
#include "ui/lobby/lobby_queue.h"
#include "ui/lobby/lobby_ui.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(CollectionBookHUD, UIView);

namespace {

constexpr float kBarSeconds = 0.2f;
constexpr const char* kNote = "Announcement";
constexpr const char* kRequirementCopy = "Popup_VIPBook_Invitation_Detail_Requirement_";

CollectionBookManager& Book() { return *G::collectionBookManager; }

Ref<Sprite> PictureOf(const std::string& vip) { return G::asset->GetSprite("ui_collectionbook_hud_image_vip_" + vip); }

const VIPGeneralInfo* VipOf(std::string_view key) {
  const auto vip =
      std::ranges::find(Book().vipCachedInfo, key, [](const VIPGeneralInfo& each) { return each.data().infoKey; });
  return vip == Book().vipCachedInfo.end() ? nullptr : &*vip;
}

// A VIP whose mission moved since the last visit, counted up from where it stood, and invited where it may be.
std::optional<CollectionBookHUD::Announcement> MissionMoved(const VIPGeneralInfo& vip) {
  const CollectionBookVIPData& data = vip.data();
  if (data.isUnlocked || data.recentAddedProgress < 1) return std::nullopt;
  // Progress is set, not added, for some missions, so what was added may exceed what there is.
  return CollectionBookHUD::Announcement{.vip = data.infoKey,
                                         .from = std::max<int64_t>(0, data.unlockProgress - data.recentAddedProgress),
                                         .to = data.unlockProgress,
                                         .counts = true,
                                         .invites = Book().IsVIPUnlockable(data.infoKey)};
}

// A VIP that may be invited, and that no announcement has told of yet.
bool InviteDue(const VIPGeneralInfo& vip) {
  const CollectionBookVIPData& data = vip.data();
  return !data.isUnlocked && !data.hasShownInviteNotif && Book().IsVIPUnlockable(data.infoKey);
}

// The numbers that the count shows on its way from one to the other, as its tween eases them a frame apart at the
// frame rate that the game asks of its host: the first and the last besides. A clock that keeps another pace shows
// others, each laid out in its frame as a counter's are, drawn with the digits made for these.
std::vector<int64_t> NumbersCounted(int64_t from, int64_t to) {
  constexpr float kEndsWithin = 1e-5f;
  const float frame = 1.0f / static_cast<float>(Host::TargetFrameRate());
  std::vector<int64_t> numbers = {from};
  for (float clock = frame; clock + kEndsWithin < kBarSeconds; clock += frame) {
    const float shown =
        glm::mix(static_cast<float>(from), static_cast<float>(to), Eased(Ease::OutQuad, clock / kBarSeconds));
    if (static_cast<int64_t>(shown) != numbers.back()) numbers.push_back(static_cast<int64_t>(shown));
  }
  if (to != numbers.back()) numbers.push_back(to);
  return numbers;
}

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

// Where the note shows as it announces, read before this frame's motion, as a lesson reads it.
void CollectionBookHUD::OnUpdate() {
  const Ref<SceneObject> note = Note();
  if (announcing_ == 0 || !note || !note->ActiveInHierarchy()) return;
  noteShown_ = ScreenSpace::VisibleRectOf(note);
  cardFired_ = false;
}

void CollectionBookHUD::OnDisabled() {
  ++showings_;
  noteShown_.reset();
  cardFired_ = false;
  UIView::OnDisabled();
}

Task<> CollectionBookHUD::WaitUntilShown() {
  co_await Until([weak = Ref<CollectionBookHUD>(this)] { return !weak || weak->Owner()->ActiveInHierarchy(); });
}

void CollectionBookHUD::ShowMission(const VIPGeneralInfo& vip, int64_t shownValue) {
  missionTitleText->SetText(VipMissionTexts::Requirement(kRequirementCopy, *vip.db));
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
  if (playRect && to.x + own.Width() + gap > playRect->min.x && right > book.max.x) {
    // The card before, which this one follows, is in nobody's way.
    const std::optional<Rect> before = std::exchange(noteShown_, std::nullopt);
    to = PlaceAboveTheRow(own, book, gap, playRect->min.x);
    noteShown_ = before;
  }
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
  // A lesson that speaks meanwhile keeps its speaker and her words in sight. Under the loading cover, as the lobby
  // comes back from a level, her line is not placed and she stands where no player sees her: the note, placed there,
  // kept clear of that and stood beside the book, and her words, placed as the cover faded, stood small and away from
  // her.
  for (const Ref<DialogUI>& dialog : Scene::FindAll<DialogUI>()) {
    if (dialog->Owner()->ActiveInHierarchy()) dialog->PlaceNow();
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

class CollectionBookHUD::Announcing {
 public:
  explicit Announcing(const Ref<CollectionBookHUD>& hud) : hud_(hud) { ++hud->announcing_; }
  Announcing(const Announcing&) = delete;
  ~Announcing() {
    if (hud_) --hud_->announcing_;
  }

 private:
  Ref<CollectionBookHUD> hud_;
};

std::vector<CollectionBookHUD::Announcement> CollectionBookHUD::AnnouncementsToCome() {
  std::vector<Announcement> coming;
  for (const VIPGeneralInfo& vip : Book().vipCachedInfo) {
    if (const std::optional<Announcement> moved = MissionMoved(vip)) coming.push_back(*moved);
  }
  // Those whose mission moved are invited as their count ends.
  for (const VIPGeneralInfo& vip : Book().vipCachedInfo) {
    if (!InviteDue(vip) || MissionMoved(vip)) continue;
    const int64_t progress = vip.data().unlockProgress;
    coming.push_back({.vip = vip.data().infoKey, .from = progress, .to = progress, .invites = true});
  }
  return coming;
}

Ref<SceneObject> CollectionBookHUD::Note() const { return Owner()->FindDescendant(kNote); }

// Once the lobby is hidden or its queue has run it announces nothing, but what is in sight.
bool CollectionBookHUD::Announces() const {
  if (const Ref<SceneObject> note = Note(); note && note->ActiveInHierarchy()) return true;
  return announcing_ > 0 && Owner()->ActiveInHierarchy() && G::lobbyQueue && G::lobbyQueue->queueActive;
}

// Between two cards the note hides for a frame as one clip ends and the next begins (for two, as the counts give way
// to the invitations), and stands there where the card before left it: the player sees one note swap its card. Read
// as gone, a lesson's words beside it stood for that frame over the lobby without it, 88 px to the left at 1218 x 562,
// and went back the next, and the hint to tap kept the place that it found there.
std::optional<Rect> CollectionBookHUD::NoteInSight(SightsOfMany& sights) const {
  const Ref<SceneObject> note = Note();
  if (!note) return std::nullopt;
  if (note->ActiveInHierarchy()) return sights.VisibleRectOf(note);
  const bool betweenCards =
      noteShown_ && Owner()->ActiveInHierarchy() && (cardFired_ || !AnnouncementsToCome().empty());
  return betweenCards ? noteShown_ : std::nullopt;
}

void CollectionBookHUD::ShowCard(const char* trigger) {
  cardFired_ = true;
  SetTriggerUIAnim(trigger);
}

void CollectionBookHUD::FillAhead(const Announcement& announcement) {
  const VIPGeneralInfo* vip = VipOf(announcement.vip);
  if (!vip) return;
  TrySetSprite(vipIcon, PictureOf(announcement.vip));
  if (announcement.counts) ShowMission(*vip, announcement.from);
}

// The note stands at a third of its size or less while it is hidden, as its clips leave it, and grows to its own as it
// shows: what it draws is made at its own size, at which it draws all the way in and out.
BranchOpening CollectionBookHUD::AsAnnouncing(const Announcement& announcement) const {
  const Ref<SceneObject> note = Note();
  const VIPGeneralInfo* vip = VipOf(announcement.vip);
  const float now = note ? note->LocalScale().x : 0;
  if (!vip || now <= 0) return {.readAsItStands = true};
  BranchOpening opening{.restingStretch = 1 / now};
  if (const Ref<Sprite> picture = PictureOf(announcement.vip)) opening.picturesLater.push_back({vipIcon, picture});
  const auto partShown = [&](const char* name) {
    if (const Ref<SceneObject> part = note->FindDescendant(name)) opening.shownLater.push_back(part);
  };
  if (announcement.counts) {
    partShown("Mission");
    opening.textsLater.push_back({missionTitleText, VipMissionTexts::Requirement(kRequirementCopy, *vip->db)});
    for (const int64_t number : NumbersCounted(announcement.from, announcement.to)) {
      opening.textsLater.push_back(
          {missionProgressText, VipMissionTexts::Progress(number, vip->db->unlockRequirement)});
    }
  }
  if (announcement.invites) partShown("Invite");
  return opening;
}

// The VIPs whose missions moved since the last visit, one after another. The lobby left under a card, as Play tapped
// while the book counts, ends them: the card goes with the lobby, and the next one announces the missions that these
// did not come to. Left waiting, the card took up its count again beside the next lobby's, which then read one VIP's
// mission with another's numbers.
Task<> CollectionBookHUD::CheckProgress() {
  co_await WaitUntilShown();
  const Ref<CollectionBookHUD> self(this);
  const Announcing announcing(self);
  const auto left = [self, showing = showings_] { return !self || self->showings_ != showing; };
  for (size_t i = 0; i < Book().vipCachedInfo.size() && !left(); ++i) {
    const VIPGeneralInfo vip = Book().vipCachedInfo[i];
    const std::optional<Announcement> moved = MissionMoved(vip);
    if (!moved) continue;

    CollectionBookVIPData& data = vip.data();
    TrySetSprite(vipIcon, PictureOf(data.infoKey));
    const int64_t requirement = std::max<int64_t>(1, vip.db->unlockRequirement);
    const int64_t from = moved->from, to = moved->to;
    ShowMission(vip, from);
    data.recentAddedProgress = 0;
    allowBarProgress = false;
    PlaceTheNote();
    if (moved->invites) {
      ShowCard(ANIM_TRIGGER_SHOW_PROGRESS_INVITE);
      data.hasShownInviteNotif = true;
    } else {
      ShowCard(ANIM_TRIGGER_SHOW_PROGRESS);
    }
    missionProgressBar->fillAmount = static_cast<float>(from) / static_cast<float>(requirement);
    co_await Until([self, left] { return left() || self->allowBarProgress; });
    if (left()) co_return;
    const float toFill = static_cast<float>(to) / static_cast<float>(requirement);
    Tweens::Fill(missionProgressBar, toFill, kBarSeconds);
    Tweens::Value(self, static_cast<float>(from), static_cast<float>(to), kBarSeconds, [self, vip](float shown) {
      if (self) self->ShowMission(vip, static_cast<int64_t>(shown));
    });
    co_await Delay(kBarSeconds);
    if (left()) co_return;
    ShowMission(vip, to);
    co_await Frames(2);
    if (left()) co_return;
    co_await WaitUIAnimStateCorrect(ANIM_STATE_HIDE);
  }
  if (self && AnnouncementsToCome().empty()) noteShown_.reset();
}

Task<> CollectionBookHUD::CheckUnlockable() {
  co_await WaitUntilShown();
  const Ref<CollectionBookHUD> self(this);
  const Announcing announcing(self);
  const auto left = [self, showing = showings_] { return !self || self->showings_ != showing; };
  for (size_t i = 0; i < Book().vipCachedInfo.size() && !left(); ++i) {
    if (!InviteDue(Book().vipCachedInfo[i])) continue;
    CollectionBookVIPData& data = Book().vipCachedInfo[i].data();
    data.hasShownInviteNotif = true;
    TrySetSprite(vipIcon, PictureOf(data.infoKey));
    PlaceTheNote();
    ShowCard(ANIM_TRIGGER_SHOW_INVITE);
    co_await Frames(2);
    if (left()) co_return;
    co_await WaitUIAnimStateCorrect(ANIM_STATE_HIDE);
  }
  if (self) noteShown_.reset();
}
