#include "meta/saga/saga_map_location_view.h"

#include "app/g.h"
#include "engine/core/class_registry.h"
#include "engine/motion/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/saga/saga_map_handler.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(SagaMapLocationView, Component);

void SagaMapLocationView::OnCreated() {
  if (newWorldButton) {
    if (newWorldButton->txt) newWorldButton->txt->SetCopyKey("World_Button_NewWorld");
    newWorldButton->onClick.Add(this, &SagaMapLocationView::OnNewMapClicked);
  }
  if (goBackWorldButton) {
    if (goBackWorldButton->txt) goBackWorldButton->txt->SetCopyKey("World_Button_GoBack");
    goBackWorldButton->onClick.Add(this, &SagaMapLocationView::OnGoBackMapClicked);
  }
  // A later entry for the same station wins.
  for (const auto& entry : tlsAnimatorMaps) tlsStationCustomerAnimationMap[entry.stationType] = entry.animationTrigger;
  if (isTLS && tlsDailyIncome) tlsDailyIncome->Setup();
}

void SagaMapLocationView::OnNewMapClicked() { Detach(G::sagaMapHandler->OnNewMapClicked()); }

void SagaMapLocationView::OnGoBackMapClicked() { Detach(G::sagaMapHandler->GoBackMap()); }

void SagaMapLocationView::OnHideUi(bool hideUi) { Detach(SetGameplayObjectsActive(!hideUi)); }

// One child a frame, so that hiding or showing a page's scenery and pins spreads over several frames. A window that
// closes soon after it opened starts the showing while the hiding still walks the page: the hiding then stops, or it
// would hide again what the showing had already passed, and a chest or a spa would stay hidden under the player's tap.
Task<> SagaMapLocationView::SetGameplayObjectsActive(bool flag) {
  if (!gamePlayObjects) co_return;
  const int turn = ++gameplayObjectsTurn;
  const std::vector<Ref<SceneObject>> children = gamePlayObjects->Children();
  for (const auto& child : children) {
    if (!IsAlive() || turn != gameplayObjectsTurn) co_return;
    if (!child || child->ActiveSelf() == flag) continue;
    child->SetActive(flag);
    if (flag) {
      if (const auto chest = child->GetComponent<SagaMapChestView>()) chest->SetUp();
      if (const auto spa = child->GetComponent<SagaMapSpaView>()) spa->SetUp();
    }
    co_await NextFrame();
  }
}

void SagaMapLocationView::AutoFillLevelIndex() {
  for (size_t i = 0; i < LevelViews.size(); ++i) {
    if (LevelViews[i]) LevelViews[i]->Level = static_cast<int>(i) + 1;
  }
}
