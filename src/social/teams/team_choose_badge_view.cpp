/*
 * Makes a badge for each holder, once, and keeps the number of the one clicked last. OnCreated
 * starts the loading and Setup waits for it, so that the marks are set when the views exist. A
 * click moves the mark at once, but the number is only a choice until the owner of the chooser
 * reads it.
 */
#include "social/teams/team_choose_badge_view.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "engine/core/class_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "social/teams/team_badge_view.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(TeamChooseBadgeView, Component);

void TeamChooseBadgeView::OnCreated() { Detach(LoadBadges()); }

Task<> TeamChooseBadgeView::LoadBadges() {
  // A second call waits for the first, and makes nothing of its own.
  if (loadingBadges_) co_return co_await *loadingBadges_;
  // The object is passed as a parameter because the coroutine's frame keeps its parameters, while
  // a capture would die with this temporary lambda.
  loadingBadges_ = [](TeamChooseBadgeView* self) -> Task<> {
    std::vector<AnyTask> creating;
    for (size_t slot = 0; slot < self->holders.size(); ++slot)
      creating.push_back(self->CreateBadge(static_cast<int>(slot)));
    co_await WhenAll(std::move(creating));
    self->badgesLoaded = true;
  }(this);
  co_await *loadingBadges_;
}

Task<> TeamChooseBadgeView::CreateBadge(int badgeId) {
  const auto badge =
      G::asset->GetClonePrefab<TeamBadgeView>(AssetPrefabType::PopupItem, "team_badge", holders.at(badgeId), "prefab");
  // A slot whose badge cannot be made stays empty, and the others still load.
  if (!badge) co_return;
  badgeViews.push_back(badge);
  co_await badge->Setup(badgeId);
  badge->Button->onClick.Add(this, [this, badgeId] { OnBadgeClicked(badgeId); });
}

Task<> TeamChooseBadgeView::Setup(int currentBadgeId) {
  if (!badgesLoaded) co_await LoadBadges();
  selectedBadgeId = currentBadgeId;
  UpdateSelectedBadge();
}

void TeamChooseBadgeView::OnBadgeClicked(int badgeId) {
  selectedBadgeId = badgeId;
  UpdateSelectedBadge();
}

void TeamChooseBadgeView::UpdateSelectedBadge() {
  // Each badge compares the number with its own id, so an empty slot does not shift the marks.
  for (const auto& badge : badgeViews) badge->SetSelected(selectedBadgeId);
}
