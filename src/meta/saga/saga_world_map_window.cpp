/*
 * Feeds the world map's cards to a pooled scroller and passes their taps on to the saga map
 * handler. SetUp stores the entries, and the scroller draws on them through GetItemCount and
 * SetCell, which binds a card to one entry. A tap comes back as that entry's index, and the window
 * closes when the handler answers Same.
 */
#include "meta/saga/saga_world_map_window.h"

#include "app/g.h"
#include "app/game_support.h"
#include "engine/core/class_registry.h"
#include "engine/ui/text.h"
#include "meta/saga/saga_map_handler.h"
#include "meta/saga/saga_map_world_entry_view.h"
#include "services/tracking/tracking_handler.h"
#include "ui/lists/pooled_scroller.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(SagaWorldMapWindow, UIPopup);

void SagaWorldMapWindow::OnCreated() { closeButton->onClick.Add(this, &SagaWorldMapWindow::OnClose); }

Task<> SagaWorldMapWindow::SetUp(std::vector<SagaMapWorldEntryViewData> viewData, int focusIndex) {
  txtTitle->SetCopyKey("Popup_MapLocation_Title");
  txtBack->SetCopyKey("Popup_MapLocation_Back");
  const bool wasEmpty = mapData.empty();
  // Stored before the scroller is touched, since GetItemCount and SetCell read it. When entries
  // were there before, a refresh is enough; otherwise the scroller is initialized with this window
  // as its source.
  mapData = std::move(viewData);
  if (!wasEmpty) {
    pooledScroller->RefreshData();
    pooledScroller->Focus(focusIndex);
    co_return;
  }
  co_await pooledScroller->Initialize(this);
  pooledScroller->Focus(focusIndex);
}

Task<bool> SagaWorldMapWindow::Show() {
  const bool shown = co_await UIPopup::Show();
  if (shown) G::gameSupport->trackingHandler->TrackOpenWorldMap();
  co_return shown;
}

void SagaWorldMapWindow::Refresh() {
  for (const auto& child : std::vector(parentTransform->Children())) {
    if (const auto card = child->GetComponent<SagaMapWorldEntryView>()) card->RefreshAnimation();
  }
}

void SagaWorldMapWindow::SetCell(Ref<ICell> cell, int index) {
  const auto card = cell.As<SagaMapWorldEntryView>();
  if (!card || index < 0 || index >= static_cast<int>(mapData.size())) return;
  const SagaMapWorldEntryViewData& entry = mapData[index];
  // These fields are set before SetUp starts, because SetUp reads index to choose the card's
  // scale.
  card->index = index;
  card->mapId = entry.MapId;
  card->onSelect = [window = Ref<SagaWorldMapWindow>(this)](int selected) {
    // Checked when the tap comes, as the window may be gone by then.
    if (window) window->OnMapClicked(selected);
  };
  Detach(card->SetUp(entry));
  // A recycled card must take this map's face too, not keep the one it showed before.
  card->RefreshAnimation();
}

void SagaWorldMapWindow::OnMapClicked(int index) {
  if (index < 0 || index >= static_cast<int>(mapData.size())) return;
  if (G::sagaMapHandler->OnMapClicked(mapData[index].MapId) == MapSelectionResult::Same) OnClose();
}

Task<> SagaWorldMapWindow::PlayAnimation(int mapId, SagaMapWorldEntryAnimationViewData animationViewData) {
  Refresh();
  // For mapId 2, the card of map 2 plays its unlock and the card of map 3 becomes the next target.
  // Only cards now under parentTransform take part, and each await ends once the trigger is set,
  // not when the animation is over.
  for (const auto& child : std::vector(parentTransform->Children())) {
    const auto card = child ? child->GetComponent<SagaMapWorldEntryView>() : nullptr;
    if (!card) continue;
    co_await card->PlayUnlockAnimation(mapId, animationViewData);
    co_await card->PlayShowTargetAnimation(mapId + 1, animationViewData);
  }
}
