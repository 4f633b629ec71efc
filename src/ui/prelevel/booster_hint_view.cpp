/*
 * Shows one hint over the booster slots and reports back through two callbacks. ShowHint fills the
 * panel and opens it, a tap on a cut-out passes on its booster without closing the panel, and a
 * tap on the background hides it.
 */
#include "ui/prelevel/booster_hint_view.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "engine/core/class_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/saga/saga_map_service.h"
#include "ui/prelevel/booster_extensions.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(BoosterHintView, Component);

void BoosterHintView::OnCreated() {
  backgroundButton->onClick.Add(this, &BoosterHintView::HideHint);
  for (const BoosterCutOut& cutOut : cutOuts) {
    cutOut.Button->onClick.Add(this, [this, type = cutOut.Type] {
      if (BoostHintClicked) BoostHintClicked(type);
    });
  }
}

void BoosterHintView::ShowHint(const BoosterHint& viewData) {
  for (const BoosterCutOut& cutOut : cutOuts) cutOut.CutOut->SetActive(cutOut.Type == viewData.Type);
  hintText->SetText(viewData.HintText);
  if (const auto sprite =
          G::asset->GetCurrencySprite(ToCurrency(viewData.Type, false), G::sagaMapService->sagaMapId, 0, 1, false)) {
    icon->sprite = sprite;
  }
  hintPanel->SetActive(true);
}

void BoosterHintView::HideHint() {
  // Read before the panel is switched off, so hiding a hidden hint does not call HintHidden.
  const bool wasShown = IsShown();
  hintPanel->SetActive(false);
  if (wasShown && HintHidden) HintHidden();
}
