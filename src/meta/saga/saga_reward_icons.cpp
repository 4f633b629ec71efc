/*
 * Empties a row except for the child to keep, loads a display for each reward, and lays the row
 * out once all of them are in.
 */
#include "meta/saga/saga_reward_icons.h"

#include "commerce/currency/currency_display_view.h"
#include "engine/ui/font_material.h"
#include "engine/ui/layout.h"

namespace SagaRewardIcons {

std::vector<Ref<CurrencyDisplayView>> Fill(const Ref<SceneObject>& row, const std::vector<CurrencyDisplayData>& rewards,
                                           bool useFurnitureNewText, bool setupDataOnly, const Ref<SceneObject>& keep,
                                           const Ref<FontMaterial>& amountMaterial) {
  std::vector<Ref<CurrencyDisplayView>> views;
  if (!row) return views;
  // Walks a copy, because detaching a child changes the row's own list of children.
  for (const auto& child : std::vector(row->Children())) {
    // Detached at once, so that the layout below no longer counts it.
    if (child && child != keep) {
      child->SetParent(nullptr, false);
      Destroy(child);
    }
  }
  for (const auto& reward : rewards) {
    auto view = LoadDisplay(row, reward, useFurnitureNewText, setupDataOnly);
    // A reward that yields no display is skipped, so the result can be shorter than rewards and
    // its indices need not match.
    if (!view) continue;
    if (amountMaterial) amountMaterial->ApplyTo(*view->amount);
    views.push_back(view);
  }
  Layout::Rebuild(row);
  return views;
}

}  // namespace SagaRewardIcons
