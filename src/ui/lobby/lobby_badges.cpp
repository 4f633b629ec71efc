// The two columns of lobby badges: each slot shows the badge with the best priority for it among those that have
// joined the side and may show in this lobby. The first two chosen stand in the row, the others in the column.
#include "app/g.h"
#include "app/game_support.h"
#include "app/scenes/scene_loader.h"
#include "assets/asset_manager.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/screen_space.h"
#include "events/dollar_dash/dollar_dash_badge.h"
#include "events/dollar_dash/dollar_dash_manager.h"
#include "events/endless_level/endless_level_hud.h"
#include "events/spa_pass/special_event_badge_panel.h"
#include "events/spa_rush/lo_spa_rush_badge.h"
#include "events/spa_rush/lo_spa_rush_manager.h"
#include "events/time_limited_spa/time_limited_spa_badge.h"
#include "events/win_streak/lo_win_streak_badge.h"
#include "events/win_streak/lo_win_streak_buff_badge.h"
#include "events/win_streak/lo_win_streak_buff_manager.h"
#include "events/win_streak/lo_win_streak_manager.h"
#include "meta/collection_book/collection_book_hud.h"
#include "offers/offer_handler.h"
#include "offers/offer_view_data.h"
#include "offers/piggy_bank/piggy_lobby_badge.h"
#include "offers/piggy_bank/piggy_ui_helper.h"
#include "offers/scheduled_offers/scheduled_offer_badge.h"
#include "offers/special_offer_service.h"
#include "offers/special_offers/special_offer_badge_ui.h"
#include "services/tracking/tracking_handler.h"
#include "ui/hub/hud_view.h"
#include "ui/hub/reach_over_loops.h"
#include "ui/hub/sights_of_many.h"
#include "ui/lobby/lobby_state.h"
#include "ui/lobby/lobby_ui.h"
#include "ui/widgets/custom_button.h"

namespace {

constexpr size_t kBadgesInRow = 2;
// Long enough for a finger already on its way to land: a tap within it on a badge just moved there opens nothing.
constexpr float kSettleSeconds = 0.6f;

bool Holds(const std::vector<Ref<HUDView>>& list, const Ref<HUDView>& badge) {
  return std::ranges::find(list, badge) != list.end();
}

// A soft light that a badge spreads behind itself, wider than the badge: the map shows through it.
bool IsGlow(const Graphic& graphic) {
  const auto image = dynamic_cast<const Image*>(&graphic);
  return image && image->sprite && (image->sprite->name == "kit_glow" || image->sprite->name == "kit_rays");
}

// An object's graphics, cast once for every frame that reads them until its components change.
struct Graphics {
  explicit Graphics(const SceneObject& object) {
    for (const auto& component : object.Components()) {
      if (auto* graphic = dynamic_cast<Graphic*>(component.Get())) all.push_back(graphic);
    }
  }
  std::vector<Graphic*> all;
};

void Widen(std::optional<Rect>& around, const Rect& more) {
  around = around ? Rect{glm::min(around->min, more.min), glm::max(around->max, more.max)} : more;
}

// How a walk of a branch reads where its pictures stand.
struct Reading {
  // A branch that plays a loop of its own is read over the whole loop; else as it is drawn in this frame.
  bool overLoops = false;
  // Each picture whole, where the screen's edge, a mask or a fade may leave less of it: what a loop reaches is kept
  // so, and cut as the branch is drawn in each frame that reads it.
  bool whole = false;
};

// Widens a rectangle round where each graphic that an object and those below it draw shows, as
// GetComponentsInChildren finds them, but for the glows; each object's sight is entered from its parent's.
void WidenRoundPictures(const Ref<SceneObject>& object, const ScreenSpace::Sight& sight, std::optional<Rect>& around,
                        const Reading& reading = {}) {
  if (const auto loop = reading.overLoops ? ReachOverLoops::Loop::Of(*object) : std::nullopt) {
    const auto reach = ReachOverLoops::Reach(object, *loop, [&] {
      std::optional<Rect> drawn;
      WidenRoundPictures(object, sight, drawn, {.whole = true});
      return drawn;
    });
    if (const auto shown = reach ? sight.VisibleRectOf(object, *reach) : std::nullopt) Widen(around, *shown);
    return;
  }
  const auto& own = object->ComponentSummary<Graphics>().all;
  if (std::ranges::any_of(own, [](const Graphic* graphic) { return graphic->IsAlive() && !IsGlow(*graphic); })) {
    const bool shows = object->ActiveInHierarchy() && (reading.whole || sight.Shows(object));
    if (const auto shown = !shows          ? std::nullopt
                           : reading.whole ? std::optional(sight.RectOf(object))
                                           : sight.VisibleRectOf(object))
      Widen(around, *shown);
  }
  for (const Ref<SceneObject>& child : object->Children()) {
    if (child->ActiveSelf()) WidenRoundPictures(child, sight.Entering(child), around, reading);
  }
}

// Around all that a badge draws: its timer and caption hang below its own rectangle.
std::optional<Rect> DrawnRectOf(const Ref<SceneObject>& badge, SightsOfMany& sights, const Reading& reading) {
  std::optional<Rect> around = sights.VisibleRectOf(badge);
  if (around) WidenRoundPictures(badge, sights.Of(badge), around, reading);
  return around;
}

// Around all that a thing over the map draws: a badge all that it draws, anything else its own rectangle.
template <class Place>
std::optional<Rect> DrawnRectOf(const Place& place, SightsOfMany& sights, const Reading& reading = {}) {
  return place.isBadge && place.shown ? DrawnRectOf(place.thing, sights, reading) : place.shown;
}

// Around the pictures and texts that a control draws, leaving out its empty room.
std::optional<Rect> PicturesRectOf(const Ref<SceneObject>& control, SightsOfMany& sights, const Reading& reading) {
  std::optional<Rect> around;
  if (control->ActiveInHierarchy()) WidenRoundPictures(control, sights.Of(control), around, reading);
  return around;
}

}  // namespace

void LobbyUI::AddToSortingList(std::vector<std::vector<Ref<HUDView>>>& lists, const Ref<HUDView>& badge) {
  for (size_t slot = 0; slot < lists.size(); ++slot) {
    // Priorities may be shorter than the slots when the configuration changed after the badge was made.
    if (slot >= badge->priorities.size() || badge->priorities[slot] <= 0) continue;
    if (!Holds(lists[slot], badge)) lists[slot].push_back(badge);
  }
}

void LobbyUI::AddToLeftBadgesSortingList(Ref<HUDView> badge) { AddToSortingList(leftBadgesSortingLists, badge); }

void LobbyUI::AddToRightBadgesSortingList(Ref<HUDView> badge) { AddToSortingList(rightBadgesSortingLists, badge); }

void LobbyUI::RemoveFromLeftBadgesSortingList(Ref<HUDView> badge) {
  for (auto& list : leftBadgesSortingLists) std::erase(list, badge);
}

void LobbyUI::RemoveFromRightBadgesSortingList(Ref<HUDView> badge) {
  for (auto& list : rightBadgesSortingLists) std::erase(list, badge);
}

void LobbyUI::SortLeftBadges() {
  SortSide(leftBadgesSortingLists, activeLeftBadgesList, leftBadgesPlaced, leftSideHorizontalPanel,
           leftSideVerticalPanel);
}

void LobbyUI::SortRightBadges() {
  SortSide(rightBadgesSortingLists, activeRightBadgesList, rightBadgesPlaced, rightSideHorizontalPanel,
           rightSideVerticalPanel);
}

bool LobbyUI::IsBeforeThePlayer() const { return Owner()->ActiveInHierarchy() && !G::sceneLoader->IsLoading; }

void LobbyUI::SortBadges() {
  SortRightBadges();
  SortLeftBadges();
}

std::vector<LobbyUI::MapCoverPlace> LobbyUI::MapCoverPlaces(SightsOfMany& sights) const {
  std::vector<MapCoverPlace> places;
  for (const auto& panel :
       {leftSideHorizontalPanel, leftSideVerticalPanel, rightSideHorizontalPanel, rightSideVerticalPanel}) {
    if (!panel) continue;
    for (const auto& badge : panel->Children()) places.push_back({badge, sights.VisibleRectOf(badge)});
  }
  // The endless level's badge stands beside the way in, over the map's lower edge.
  if (endlessLevelHUD) places.push_back({endlessLevelHUD->Owner(), sights.VisibleRectOf(endlessLevelHUD->Owner())});
  if (collectionBookHud) {
    if (const auto note = collectionBookHud->Note())
      places.push_back({note, collectionBookHud->NoteInSight(sights), false});
  }
  // A tree or a pond half under Play reads as standing on it, so the map fades what lies under Play as it does under
  // a badge.
  if (currState != LobbyState::TimeLimitedSpa && playButton)
    places.push_back({playButton->Owner(), sights.VisibleRectOf(playButton->Owner()), false});
  // The event spa's lobby has its way back and the book in its bottom row, over its map. Its land's trees and props
  // fill the map to its edges, so the top bar, the buttons along the top and Play count as well.
  if (currState == LobbyState::TimeLimitedSpa) {
    for (const auto& button : {timeLimitedSpaBackButtonRoot,
                               OptionalRef<SceneObject>(collectionBookHud ? collectionBookHud->Owner() : nullptr)}) {
      if (button) places.push_back({button, sights.VisibleRectOf(button)});
    }
    std::vector<Ref<SceneObject>> edges{panelCurrencyBG->Owner(), settingsButton->Owner(), playButton->Owner()};
    for (const char* name : {"DailyButton", "CardsButton", "FriendsButton", "TeamButton"}) {
      if (const auto button = Owner()->Find(name)) edges.push_back(button);
    }
    for (const auto& edge : edges) places.push_back({edge, sights.VisibleRectOf(edge), false});
  }
  return places;
}

const std::vector<Rect>& LobbyUI::MapCovers() const { return MapCoversNow().covers; }

// The way ahead runs to the right, under the right side's badges, which stand in from the screen's edge. What of it
// lies between those badges, or beyond them at the edge, would show again past the pins that they hide, and the way
// would read 144, then 147 at the edge: so the room from each of the right row's and column's badges to the screen's
// edge covers the map as the badges do. The way behind, under the left side, needs no such room.
const LobbyUI::MapCoverCache& LobbyUI::MapCoversNow() const {
  SightsOfMany sights;
  auto places = MapCoverPlaces(sights);
  if (!mapCovers.stale && places == mapCovers.placed) return mapCovers;
  mapCovers.drawn.clear();
  std::optional<Rect> rightRow, rightColumn;
  for (const auto& place : places) {
    const auto drawn = DrawnRectOf(place, sights);
    if (!drawn) continue;
    mapCovers.drawn.push_back(*drawn);
    const Ref<SceneObject> panel = place.thing->Parent();
    if (rightSideHorizontalPanel && panel == rightSideHorizontalPanel.Get()) Widen(rightRow, *drawn);
    if (rightSideVerticalPanel && panel == rightSideVerticalPanel.Get()) Widen(rightColumn, *drawn);
  }
  mapCovers.covers = mapCovers.drawn;
  const float edge = ScreenSpace::RectOf(Owner()).max.x;
  for (std::optional<Rect>& side : {std::ref(rightRow), std::ref(rightColumn)}) {
    if (!side) continue;
    side->max.x = std::max(side->max.x, edge);
    mapCovers.covers.push_back(*side);
  }
  mapCovers.placed = std::move(places);
  mapCovers.stale = false;
  return mapCovers;
}

std::vector<Rect> LobbyUI::ControlsInSight() const {
  SightsOfMany sights;
  return ControlsInSight(sights);
}

std::vector<Rect> LobbyUI::ControlsInSight(SightsOfMany& sights) const {
  // Where the badges stand in this frame, rather than the map's covers, which are worked out again only as the
  // badges come, go or move: a badge's picture pulses, and a lesson's speaker once stood over the wheel's edge at the
  // height of its pulse. A picture that its own animator turns or swells round and round, as the wheel while a spin is
  // free, counts where it reaches over the whole turn, and reads the same at every moment of it: read as each frame
  // drew it, a speaker found flush against the wheel at one angle touched it at the next and was sought anew, and her
  // place hung on the wheel's angle.
  const Reading overLoops{.overLoops = true};
  std::vector<Rect> controls;
  for (const auto& place : MapCoverPlaces(sights)) {
    if (const auto drawn = DrawnRectOf(place, sights, overLoops)) controls.push_back(*drawn);
  }
  // The top bar spans the screen's width with nothing drawn between its counters and the settings button, so each
  // of its parts counts alone.
  std::vector<Ref<SceneObject>> parts;
  for (const Ref<SceneObject>& part : TopRowParts()) {
    if (part->name == "TopBar") {
      std::ranges::copy(part->Children(), std::back_inserter(parts));
    } else {
      parts.push_back(part);
    }
  }
  // The time left without adverts hangs under the counters, and takes a tap for more.
  if (temporaryNoAdsDurationRoot) parts.push_back(temporaryNoAdsDurationRoot.Get());
  for (const Ref<SceneObject>& part : parts) {
    if (const auto drawn = PicturesRectOf(part, sights, overLoops)) controls.push_back(*drawn);
  }
  std::ranges::copy(BottomRowInSight(sights), std::back_inserter(controls));
  return controls;
}

std::vector<Rect> LobbyUI::BottomRowInSight(SightsOfMany& sights) const {
  std::vector<Rect> buttons;
  if (const Ref<SceneObject> row = Owner()->FindDescendant("Buttons")) {
    for (const Ref<SceneObject>& button : row->Children()) {
      std::optional<Rect> drawn = PicturesRectOf(button, sights, {.overLoops = true});
      // The book's note, hidden between two of its cards, still stands beside the book.
      const bool book = collectionBookHud && collectionBookHud->Owner()->IsChildOf(button);
      if (const auto note = drawn && book ? collectionBookHud->NoteInSight(sights) : std::nullopt)
        drawn = Rect{glm::min(drawn->min, note->min), glm::max(drawn->max, note->max)};
      if (drawn) buttons.push_back(*drawn);
    }
  }
  return buttons;
}

void LobbyUI::SortSide(std::vector<std::vector<Ref<HUDView>>>& lists, std::vector<Ref<HUDView>>& active,
                       std::vector<Ref<HUDView>>& placed, const OptionalRef<SceneObject>& row,
                       const OptionalRef<SceneObject>& column) {
  if (!slotListsMade) return;
  // Badges that went away, or hid themselves, since the last sort leave every slot.
  for (const Ref<HUDView>& badge : std::vector(active.rbegin(), active.rend())) {
    if (badge && badge->Owner()->ActiveSelf()) continue;
    for (auto& list : lists) std::erase(list, badge);
  }

  std::vector<Ref<HUDView>> chosen;
  for (size_t slot = 0; slot < lists.size(); ++slot) {
    auto& list = lists[slot];
    std::ranges::stable_sort(list, {}, [slot](const Ref<HUDView>& badge) { return badge->priorities.at(slot); });
    for (const Ref<HUDView>& badge : list) {
      if (Holds(chosen, badge) || !badge->CheckAllowShow(currState)) continue;
      chosen.push_back(badge);
      break;
    }
  }

  active.clear();
  for (const auto& list : lists) {
    bool slotFilled = false;
    for (const Ref<HUDView>& badge : list) {
      const bool isChosen = Holds(chosen, badge);
      badge->Owner()->SetActive(isChosen);
      if (isChosen && !slotFilled && !Holds(active, badge)) {
        active.push_back(badge);
        slotFilled = true;
      }
    }
  }

  // Once the player sees the lobby, a badge that comes to a new place, as one that comes late pushes the others on,
  // takes no tap for a moment: a finger on its way to what stood there would open it.
  for (size_t k = 0; k < chosen.size(); ++k) {
    const auto before = std::ranges::find(placed, chosen[k]);
    const bool moved = before == placed.end() || static_cast<size_t>(before - placed.begin()) != k;
    if (moved && !layingOutBadges && IsBeforeThePlayer()) Detach(HoldTapsWhileSettling(chosen[k]));
  }
  placed = chosen;

  for (size_t k = chosen.size(); k-- > 0;) {
    const OptionalRef<SceneObject>& panel = k < kBadgesInRow ? row : column;
    if (!panel) continue;
    // Its own size, not the one it had in the other panel: the column shrinks to fit above the Play button.
    chosen[k]->Owner()->SetParent(panel, false);
    chosen[k]->Owner()->SetAsFirstSibling();
  }
}

// A sort that moves the badge again while it settles starts its moment afresh; only the last to end lets taps in.
Task<> LobbyUI::HoldTapsWhileSettling(Ref<HUDView> badge) {
  Ref<CanvasGroup> group = badge->Owner()->GetComponent<CanvasGroup>();
  if (!group) group = badge->Owner()->AddComponent<CanvasGroup>();
  group->interactable = false;
  const HUDView* key = badge.Get();
  const int hold = ++badgeHolds[key];
  co_await RealDelay(kSettleSeconds);
  if (badgeHolds[key] != hold) co_return;
  badgeHolds.erase(key);
  if (badge && group) group->interactable = true;
}

void LobbyUI::SetupBadges() {
  // A showing lays every badge out afresh, before the player's finger is on its way.
  layingOutBadges = true;
  for (auto& list : rightBadgesSortingLists) list.clear();
  for (auto& list : leftBadgesSortingLists) list.clear();
  SetOfferBadgeViews();
  Detach(SetUpPiggyBadge());
  SetUpAdsOfferBadge();
  SetupManagerBadge();
  SetupChainedOfferBadge();
  for (const auto& badge : scheduledOfferBadges) badge->Setup();
  SetupEventBadges();
  if (timeLimitedSpaBadge) timeLimitedSpaBadge->Setup();
  if (specialEventBadgePanel) Detach(specialEventBadgePanel->SetUp());
  SetFreeGemsBadge();
  SetLotteryWheelBadge();
  SortRightBadges();
  SortLeftBadges();
  layingOutBadges = false;
}

// The slot lists are not emptied first: the badges that went away leave them at this sort.
void LobbyUI::OnSpecialOfferUpdated() {
  SetOfferBadgeViews();
  Detach(SetUpPiggyBadge());
  SetUpAdsOfferBadge();
  SetupManagerBadge();
  SortRightBadges();
}

void LobbyUI::SetOfferBadgeViews() {
  if (offerBadgeSetCancel) offerBadgeSetCancel->Cancel();
  const CancellationToken token = offerBadgeSetCancel.emplace().Token();
  for (OptionalRef<SpecialOfferBadgeUI>* badge :
       {&regularOfferBadge, &starterOfferBadge, &tieredOfferBadge, &newStarterOfferBadge}) {
    if (!*badge) continue;
    RemoveFromRightBadgesSortingList(*badge);
    Destroy((*badge)->Owner());
    *badge = nullptr;
  }
  if (!SetUpOfferBadge(OccasionType::IosRegular, regularOfferBadge, token)) {
    SetUpOfferBadge(OccasionType::Regular, regularOfferBadge, token);
    SetUpOfferBadge(OccasionType::Starter, starterOfferBadge, token);
  }
  if (G::offerHandler->CanShowTieredOffers()) SetUpOfferBadge(OccasionType::Tiered, tieredOfferBadge, token);
  SetUpOfferBadge(OccasionType::NewStarter, newStarterOfferBadge, token);
  SetUpTlsOfferBadge();
}

bool LobbyUI::SetUpOfferBadge(OccasionType type, OptionalRef<SpecialOfferBadgeUI>& badge,
                              const CancellationToken& token) {
  OfferBadgeData data;
  SimpleOfferData offer;
  if (token.IsCancelled() || !G::offerHandler->GetOfferBadgeData(type, data, offer)) return false;
  // A theme without a badge of its own shows none; the other badges go on.
  const Ref<SpecialOfferBadgeUI> made =
      type == OccasionType::Tiered ? LoadTieredOfferBadge(data) : LoadOfferBadge(data);
  if (!made) return false;
  made->SetUp(data);
  made->Button->onClick.Clear();
  made->Button->onClick.Add(this, [this, type] { OnOfferClicked(type); });
  badge = made;
  AddToRightBadgesSortingList(made);
  return true;
}

Ref<SpecialOfferBadgeUI> LobbyUI::LoadOfferBadge(const OfferBadgeData& viewData) {
  const auto badge = G::asset->GetClonePrefab<SpecialOfferBadgeUI>(
      AssetPrefabType::PopupItem, "offer_popup_" + viewData.Theme + "_badge", rightSideVerticalPanel, "prefab");
  if (badge) badge->Owner()->SetActive(true);
  return badge;
}

Ref<SpecialOfferBadgeUI> LobbyUI::LoadTieredOfferBadge(const OfferBadgeData& viewData) {
  const auto badge = G::asset->GetClonePrefab<SpecialOfferBadgeUI>(
      AssetPrefabType::PopupItem, "offer_popup_tiered_" + viewData.Theme + "_badge", rightSideVerticalPanel, "prefab");
  if (badge) badge->Owner()->SetActive(true);
  return badge;
}

void LobbyUI::OnOfferClicked(OccasionType type) {
  Detach(G::offerHandler->OpenSpecialOfferPopup(type, false));
  G::gameSupport->trackingHandler->TrackProductViewed(G::specialOfferService->GetSpecialOfferProductID(type, ""),
                                                      "icon", "lobby_hud");
}

// A badge that hides here also leaves the slots: one that had lost its slot would otherwise come back at the next
// sort, long after its pot ran out.
Task<> LobbyUI::SetUpPiggyBadge() {
  if (!piggyBadge) co_return;
  const auto data = G::piggyUiHelper->PiggyLobbyBadgeData();
  if (data) {
    co_await piggyBadge->SetUp(*data);
    AddToRightBadgesSortingList(piggyBadge);
  } else {
    RemoveFromRightBadgesSortingList(piggyBadge);
  }
  piggyBadge->Owner()->SetActive(data.has_value());
}

// The score races set their badges up again after every schedule check; each decides for itself whether it shows.
void LobbyUI::SetupEventBadges() {
  if (dollarDashBadge) dollarDashBadge->Setup(true);
  if (dollarDashBadgeTeaser) dollarDashBadgeTeaser->Setup();
  if (loWinStreakBadge) loWinStreakBadge->Setup(true);
  if (loWinStreakBadgeTeaser) loWinStreakBadgeTeaser->Setup();
  if (loSpaRushBadge) loSpaRushBadge->Setup(true);
  if (loWinStreakBuffBadge) loWinStreakBuffBadge->Setup(true);
}

// A scheduled race whose end passed: the badges of the races still running show their state at once.
void LobbyUI::RefreshLiveOpsBadge() {
  if (dollarDashBadge && G::DollarDashManager->IsLiveOpsAvailable()) dollarDashBadge->RefreshBadge();
  if (loWinStreakBadge && G::loWinStreakManager->IsLiveOpsAvailable()) loWinStreakBadge->RefreshBadge();
  if (loSpaRushBadge && G::loSpaRushManager->IsLiveOpsAvailable()) loSpaRushBadge->RefreshBadge();
  if (loWinStreakBuffBadge && G::loWinStreakBuffManager->IsLiveOpsAvailable()) loWinStreakBuffBadge->RefreshBadge();
}

void LobbyUI::RefreshScheduledOfferBadges() {
  for (const auto& badge : scheduledOfferBadges) badge->Refresh();
  SortRightBadges();
}

// The badges stand in kind order, the first kind first.
void LobbyUI::RefreshScheduledOfferBadge(ScheduledOfferType offerType) {
  const size_t index = static_cast<size_t>(offerType) - 1;
  if (index < scheduledOfferBadges.size()) scheduledOfferBadges[index]->Refresh();
  SortRightBadges();
}
