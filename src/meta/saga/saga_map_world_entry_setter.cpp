/*
 * Turns a map id into picture names such as card_3 and hands them, under one shared cancellation
 * token, to whichever image loaders the card has.
 */
#include "meta/saga/saga_map_world_entry_setter.h"

#include "engine/core/class_registry.h"
#include "ui/widgets/loader_image.h"

REGISTER_CLASS(SagaMapWorldEntrySetter, Component);

Task<> SagaMapWorldEntrySetter::SetVisuals(int mapId) {
  ResetCancellationToken();
  // The old source is cancelled before this one takes its place. All three setters get the same
  // token, so a single Cancel reaches every loader.
  cancellationTokenSource = CancellationSource();
  const CancellationToken token = cancellationTokenSource->Token();
  SetIcon(mapId, token);
  SetBackground(mapId, token);
  SetRibbons(mapId, token);
  // The loads are started but not awaited, so this task can end before the pictures have arrived.
  co_return;
}

void SagaMapWorldEntrySetter::ResetCancellationToken() {
  if (cancellationTokenSource) cancellationTokenSource->Cancel();
  cancellationTokenSource.reset();
}

void SagaMapWorldEntrySetter::SetIcon(int mapId, CancellationToken token) {
  if (icon) icon->SetImage(fmt::format("map_{}", mapId), token);
}

void SagaMapWorldEntrySetter::SetBackground(int mapId, CancellationToken token) {
  if (background) background->SetImage(fmt::format("card_{}", mapId), token);
}

void SagaMapWorldEntrySetter::SetRibbons(int mapId, CancellationToken token) {
  if (ribbonEnds) ribbonEnds->SetImages(fmt::format("card_ribbon_end_{}", mapId), token);
  if (ribbons) ribbons->SetImages(fmt::format("card_ribbon_{}", mapId), token);
  if (counters) counters->SetImages(fmt::format("card_counter_{}", mapId), token);
}
