#include "events/spa_pass/special_event_badge_panel.h"

#include "app/g.h"
#include "app/signals/f.h"
#include "assets/asset_manager.h"
#include "engine/core/class_registry.h"
#include "events/spa_pass/spa_pass_handler.h"
#include "ui/lobby/lobby_ui.h"

REGISTER_CLASS(SpecialEventBadgePanel, Component);

namespace {

ISpecialEventBadge* AsBadge(const Ref<HUDView>& view) { return dynamic_cast<ISpecialEventBadge*>(view.Get()); }

}  // namespace

// The spa rush teaser badge would come first here, but teasers never show in this game.
Task<> SpecialEventBadgePanel::SetUp() {
  co_await SetUpBadge(G::spaPassHandler.get());
  if (G::lobbyUI) G::lobbyUI->SortLeftBadges();
}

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
  for (const Ref<HUDView>& made : eventBadges) {
    if (made && AsBadge(made)->GetEventType() == type) view = made;
  }
  if (!view) view = LoadBadge(info);
  if (!view) co_return;
  const Ref<SpecialEventBadgePanel> self(this);
  AsBadge(view)->SetClickAction(info.ClickAction);
  co_await AsBadge(view)->SetUp(info.Data);
  if (!self->IsAlive() || !view) co_return;
  AsBadge(view)->TrySetSceneObjectActive(true);
  if (G::lobbyUI) G::lobbyUI->AddToLeftBadgesSortingList(view);
}

Task<> SpecialEventBadgePanel::TryAnimateBadges(CancellationToken token) {
  for (const Ref<HUDView>& view : std::vector(eventBadges)) {
    ISpecialEventHandler* handler = view ? GetHandlerFromType(AsBadge(view)->GetEventType()) : nullptr;
    if (!handler) continue;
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
  return eventType == 1 ? G::spaPassHandler.get() : nullptr;
}

void SpecialEventBadgePanel::TryHideBadge(int eventType) {
  if (ISpecialEventBadge* badge = GetBadgeFromType(eventType)) badge->TrySetSceneObjectActive(false);
}

Ref<HUDView> SpecialEventBadgePanel::LoadBadge(const SpecialEventBadgeInfo<ISpecialEventBadgeData>& data) {
  const auto view = G::asset->GetClonePrefab<HUDView>(AssetPrefabType::PopupItem, data.Address, container, "prefab");
  if (!view || !AsBadge(view)) return nullptr;
  eventBadges.push_back(view);
  return view;
}
