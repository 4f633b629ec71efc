// The two columns of lobby badges: each slot shows the badge with the best priority for it among those that have
// joined the side and may show in this lobby. The first two chosen stand in the row, the others in the column.
#include "engine/scene/scene_object.h"
#include "offers/scheduled_offer_badge.h"
#include "ui/hub/hud_view.h"
#include "ui/lobby/lobby_ui.h"

namespace {

constexpr size_t kBadgesInRow = 2;

bool Holds(const std::vector<Ref<HUDView>>& list, const Ref<HUDView>& badge) {
  return std::ranges::find(list, badge) != list.end();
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
  SortSide(leftBadgesSortingLists, activeLeftBadgesList, leftSideHorizontalPanel, leftSideVerticalPanel);
}

void LobbyUI::SortRightBadges() {
  SortSide(rightBadgesSortingLists, activeRightBadgesList, rightSideHorizontalPanel, rightSideVerticalPanel);
}

void LobbyUI::SortBadges() {
  SortRightBadges();
  SortLeftBadges();
}

void LobbyUI::SortSide(std::vector<std::vector<Ref<HUDView>>>& lists, std::vector<Ref<HUDView>>& active,
                       const OptionalRef<SceneObject>& row, const OptionalRef<SceneObject>& column) {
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

  for (size_t k = chosen.size(); k-- > 0;) {
    const OptionalRef<SceneObject>& panel = k < kBadgesInRow ? row : column;
    if (!panel) continue;
    chosen[k]->Owner()->SetParent(panel, true);
    chosen[k]->Owner()->SetAsFirstSibling();
  }
}

void LobbyUI::SetupBadges() {
  for (auto& list : rightBadgesSortingLists) list.clear();
  for (auto& list : leftBadgesSortingLists) list.clear();
  OnSpecialOfferUpdated();
  SetupManagerBadge();
  SetupChainedOfferBadge();
  for (const auto& badge : scheduledOfferBadges) badge->Setup();
  SetupEventBadges();
  SetFreeGemsBadge();
  SortRightBadges();
  SortLeftBadges();
}

// The offer badges come with the offers that they sell.
void LobbyUI::OnSpecialOfferUpdated() {
  NOT_BUILT();
  SortRightBadges();
}

// The badges of the live events come with the events.
void LobbyUI::SetupEventBadges() { NOT_BUILT(); }

void LobbyUI::RefreshLiveOpsBadge() { NOT_BUILT(); }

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
