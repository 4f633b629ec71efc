/*
 * Makes and refreshes the badges of special events, asking an event's handler whether a badge is
 * due and what it shows. SetUp first offers the spa rush's teaser, then sets up the spa pass's
 * badge, and last has the lobby sort its left badges. A badge is made once for its event type,
 * kept in eventBadges and reused; when its handler has no data it is hidden, not destroyed.
 */
#include "events/spa_pass/special_event_badge_panel.h"

#include "app/g.h"
#include "app/signals/f.h"
#include "assets/asset_manager.h"
#include "engine/core/class_registry.h"
#include "events/spa_pass/spa_pass_handler.h"
#include "events/special_event_teaser_service.h"
#include "ui/hub/ui_root.h"
#include "ui/lobby/lobby_ui.h"
#include "ui/lobby/spa_rush/spa_rush_teaser_window.h"
#include "ui/lobby/spa_rush/special_event_teaser_badge_view.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(SpecialEventBadgePanel, Component);

namespace {

constexpr int kSpaRush = 2;

ISpecialEventBadge* AsBadge(const Ref<HUDView>& view) { return dynamic_cast<ISpecialEventBadge*>(view.Get()); }

}  // namespace

Task<> SpecialEventBadgePanel::SetUp() {
  TryAddSpaRushTeaserBadge();
  co_await SetUpBadge(G::spaPassHandler.get());
  if (G::lobbyUI) G::lobbyUI->SortLeftBadges();
}

// A type without a handler is passed over silently.
Task<> SpecialEventBadgePanel::SetUpSpecificBadge(int eventType) {
  if (ISpecialEventHandler* handler = GetHandlerFromType(eventType)) co_await SetUpBadge(handler);
}

Task<> SpecialEventBadgePanel::SetUpBadge(ISpecialEventHandler* handler) {
  const int type = handler->GetEventType();
  SpecialEventBadgeInfo<ISpecialEventBadgeData> info;
  if (!handler->GetBadgeData(info)) {
    TryHideBadge(type);
    co_return;
  }
  Ref<HUDView> view;
  // Looks for a badge of this type made earlier, so that a repeated set-up fills it again instead
  // of adding a second one.
  for (const Ref<HUDView>& made : eventBadges) {
    if (made && AsBadge(made)->GetEventType() == type) view = made;
  }
  if (!view) view = LoadBadge(info);
  if (!view) co_return;
  // The wait below can outlast the panel or the badge, so both are checked after it. The badge is
  // made active only once its own SetUp has ended.
  const Ref<SpecialEventBadgePanel> self(this);
  AsBadge(view)->SetClickAction(info.ClickAction);
  co_await AsBadge(view)->SetUp(info.Data);
  if (!self->IsAlive() || !view) co_return;
  AsBadge(view)->TrySetSceneObjectActive(true);
  // The event itself has come, so its teaser goes.
  if (const auto teaser = teaserBadges.find(type); teaser != teaserBadges.end()) {
    if (teaser->second) Destroy(teaser->second->Owner());
    teaserBadges.erase(teaser);
  }
  if (G::lobbyUI) G::lobbyUI->AddToLeftBadgesSortingList(view);
}

void SpecialEventBadgePanel::TryAddSpaRushTeaserBadge() {
  // SetUp runs again on each refresh of the events, so a teaser already standing is not made
  // twice.
  if (!G::specialEventTeaserService->CanShowTeaserBadge(kSpaRush) || teaserBadges.contains(kSpaRush)) return;
  const auto teaser = G::asset->GetClonePrefab<SpecialEventTeaserBadgeView>(
      AssetPrefabType::PopupItem, "spa_rush_teaser_badge", container, "prefab");
  if (!teaser) return;
  teaserBadges[kSpaRush] = teaser;
  teaser->button->onClick.Add(this, &SpecialEventBadgePanel::OpenSpaRushTeaser);
}

void SpecialEventBadgePanel::OpenSpaRushTeaser() {
  const auto window = G::uiRoot->SpaRushTeaser.GetWindow();
  if (!window) return;
  window->SetUp();
  Detach(window->Show());
}

Task<> SpecialEventBadgePanel::TryAnimateBadges(CancellationToken token) {
  // Goes through a copy, because a set-up during one of the waits may add to eventBadges, which
  // would break a loop over the vector itself.
  for (const Ref<HUDView>& view : std::vector(eventBadges)) {
    ISpecialEventHandler* handler = view ? GetHandlerFromType(AsBadge(view)->GetEventType()) : nullptr;
    if (!handler) continue;
    // Blocked and released around each badge in turn, under the same name; a badge without a
    // handler is skipped before the block, so none is left open.
    F::BlockInput(true, false, "TryAnimateBadges");
    co_await handler->TryAnimateBadge(AsBadge(view));
    F::BlockInput(false, false, "TryAnimateBadges");
  }
}

ISpecialEventBadge* SpecialEventBadgePanel::GetBadgeFromType(int eventType) const {
  for (const Ref<HUDView>& view : eventBadges) {
    if (view && AsBadge(view)->GetEventType() == eventType) return AsBadge(view);
  }
  return nullptr;
}

ISpecialEventHandler* SpecialEventBadgePanel::GetHandlerFromType(int eventType) {
  // Type 1 is the spa pass. Other types, the spa rush's 2 among them, give null, which callers
  // check for.
  return eventType == 1 ? G::spaPassHandler.get() : nullptr;
}

void SpecialEventBadgePanel::TryHideBadge(int eventType) {
  if (ISpecialEventBadge* badge = GetBadgeFromType(eventType)) badge->TrySetSceneObjectActive(false);
}

Ref<HUDView> SpecialEventBadgePanel::LoadBadge(const SpecialEventBadgeInfo<ISpecialEventBadgeData>& data) {
  const auto view = G::asset->GetClonePrefab<HUDView>(AssetPrefabType::PopupItem, data.Address, container, "prefab");
  // Only a view that is also an ISpecialEventBadge gets into eventBadges; the other methods rely
  // on this when they use AsBadge without a check.
  if (!view || !AsBadge(view)) return nullptr;
  eventBadges.push_back(view);
  return view;
}
