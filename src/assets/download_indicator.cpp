/*
 * Shows the overall download fraction in a tooltip that opens on a press and closes after the next
 * touch. Setup must run first, since it wires the button and picks the title; DoTick then
 * refreshes the text and the bar from the asset manager. One stored routine does the hiding.
 */
#include "assets/download_indicator.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "engine/core/class_registry.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/time_limited_spa/time_limited_spa_manager.h"
#include "framework/util/util.h"
#include "ui/widgets/base_tooltip_view.h"
#include "ui/widgets/ui_assets_gatherer.h"

REGISTER_CLASS(DownloadIndicator, UIView);

namespace {

constexpr float kTooltipLingerSeconds = 0.25f;

}  // namespace

void DownloadIndicator::Setup() {
  assetsGatherer->LoadAssets(UIAssetsGatherer::BundleType::Global);
  tooltipView->Init();
  textTooltipTitle->SetCopyKey(G::timeLimitedSpaManager->IsDownloading() ? "HUD_TLS_Asset_Download"
                                                                         : "HUD_Asset_Download");
  textTooltipProgress->SetText("0%");
  // Clearing first keeps a repeated Setup from leaving two handlers, which would run the press
  // twice.
  buttonTooltip->onClick.Clear();
  buttonTooltip->onClick.Add(this, &DownloadIndicator::OnButtonTooltipPressed);
}

Task<bool> DownloadIndicator::Show() {
  const bool shown = co_await UIView::Show();
  if (shown && tooltipView) tooltipView->SetActive(false);
  co_return shown;
}

void DownloadIndicator::DoTick() {
  const float fraction = G::asset->GetDownloadProgress();
  textTooltipProgress->SetText(Util::Percent(fraction, false));
  sliderTooltipProgress->fillAmount = fraction;
}

void DownloadIndicator::OnButtonTooltipPressed() {
  // Without this, the routine of an earlier press could hide the tooltip that this press has just
  // opened.
  touchAnywhereRoutine.Stop();
  tooltipView->ShowTooltip(nullptr);
  touchAnywhereRoutine = TouchAnywhereToHideTooltip();
}

Routine DownloadIndicator::TouchAnywhereToHideTooltip() {
  // If the pointer is already down, that touch counts and only its release is awaited.
  if (!Input::PointerPressed()) co_await Until(Input::PointerPressed);
  co_await Until(Input::PointerReleased);
  co_await Delay(kTooltipLingerSeconds);
  tooltipView->HideTooltip(false);
}
