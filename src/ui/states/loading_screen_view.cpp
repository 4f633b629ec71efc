/*
 * Leads the start-up from the header data through the bundle downloads to the server's time, and
 * ends by starting G::InitManagers. Enter picks the route: with the server bypassed, or without a
 * true value in the payload, it goes straight to Finish. Failed steps queue the no-internet popup
 * with a callback that takes the chain up again, while a forced update opens the store and goes no
 * further.
 */
#include "ui/states/loading_screen_view.h"

#include "app/app_config.h"
#include "app/g.h"
#include "app/game_support.h"
#include "app/parameter.h"
#include "app/scenes/content_check.h"
#include "assets/asset_util.h"
#include "assets/download_manager.h"
#include "data/save/user_data.h"
#include "engine/core/class_registry.h"
#include "engine/ui/text.h"
#include "framework/util/ui_extensions.h"
#include "framework/zoq.h"
#include "platform/device.h"
#include "server/server_util.h"
#include "ui/hub/ui_manager.h"

REGISTER_CLASS(LoadingScreenView, ZoqUI);

namespace {

constexpr float kPollSeconds = 0.05f;
constexpr int64_t kMillisecondsPerSecond = 1000;

}  // namespace

void LoadingScreenView::Init() {
  progress = {};
  active = true;
  SetActive(true);
}

Task<> LoadingScreenView::Enter(StateChangePayload payload) {
  SetActive(true);
  if (Parameter::BYPASS_SERVER || !payload.First<bool>().value_or(false)) {
    Detach(Finish());
  } else {
    const auto folder = AssetUtil::GetVersionsPath();
    if (!AssetUtil::DirectoryExists(folder) || G::userData->updateUser) {
      AssetUtil::CreateDirectory(folder);
      // Awaited, so the list has been read before WaitHeaderData can go on to plan downloads.
      co_await AssetUtil::ReadCRCList();
    }
    co_await WaitHeaderData();
  }
  co_await NextFrame();
}

Task<> LoadingScreenView::Exit() {
  SetActive(false);
  return NextFrame();
}

Task<> LoadingScreenView::WaitHeaderData() {
  while (!Zoq::Download()->headerDataFinished) co_await NextFrame();
  // The finished flag does not mean success: a null header after it leads to the retry.
  const auto header = Zoq::Download()->headerData;
  if (!header) {
    OfferRetry(&LoadingScreenView::RetryDownloadHeaderData);
  } else if (header->forceUpdate) {
    Application::OpenURL(AppConfig::Instance()->GetStoreURL());
  } else {
    Detach(DownloadBundles());
  }
}

void LoadingScreenView::RetryDownloadHeaderData() {
  // Started before the wait, which looks at headerDataFinished at once.
  Detach(Zoq::Download()->DownloadHeaderData());
  Detach(WaitHeaderData());
}

Task<> LoadingScreenView::DownloadBundles() {
  const auto downloads = PlanDownloads();
  if (downloads.empty()) co_return co_await Finish();

  const auto report = [this](const DownloadHandlesPtr& download, int64_t received, int64_t) {
    ShowProgress(download, received);
  };
  std::vector<AnyTask> running;
  for (const auto& download : downloads) running.push_back(Zoq::Download()->TryDownload(download, report));
  // The downloads run side by side, and all must end before their statuses are counted.
  co_await WhenAll(std::move(running));
  // Comes before the count of errors, so it also happens when some downloads failed.
  AssetUtil::SaveCurrentBundleCRC();

  if (std::ranges::count(downloads, DownloadStatus::ERROR, &DownloadHandles::status) == 0) co_return co_await Finish();
  // The retry goes back to the header, after which planning looks at each asset's state anew.
  OfferRetry(&LoadingScreenView::RetryDownloadHeaderData);
}

std::vector<DownloadHandlesPtr> LoadingScreenView::PlanDownloads() {
  using enum ContentCheck::BundleState;
  DownloadManager& manager = *Zoq::Download();
  // Reset so that a retry's sizes do not add to those of the last attempt.
  progress = {};
  std::vector<DownloadHandlesPtr> downloads;
  for (const OnlineAsset& asset : manager.headerData->assets) {
    const auto state = ContentCheck::StateOf(asset);
    // A missing asset that is not needed at start is put off. One that is missing but needed, or
    // present but not current, is fetched now; for the latter downloadOnInit does not matter.
    if (state == Missing && !asset.downloadOnInit) {
      manager.pendingAssetBundles.push_back(asset);
    } else if (state != Current) {
      progress.totalSizeToDownload += manager.FillDownloadHandles(downloads, manager.headerData->url, asset);
    }
  }
  return downloads;
}

void LoadingScreenView::ShowProgress(const DownloadHandlesPtr& download, int64_t received) {
  progress.Report(download, received);
  TrySetText(progressText, progress.downloadProgressStr);
}

Task<> LoadingScreenView::Finish() {
  while (!Parameter::BYPASS_SERVER && G::gameSupport->processingInitialGetTime) co_await Delay(kPollSeconds);
  // Without an answer from the initial request, CheckTime gets no value and asks the server
  // itself.
  const auto answer = G::gameSupport->responseGetTime;
  co_await CheckTime(answer ? std::optional(answer->timestamp()) : std::nullopt);
}

Task<> LoadingScreenView::CheckTime(std::optional<int64_t> serverMilliseconds) {
  active = false;
  // The device's clock is already in seconds, while the server's time below has to be divided.
  if (Parameter::BYPASS_SERVER) co_return Detach(G::InitManagers(WallClock::Now().UnixSeconds()));
  if (serverMilliseconds) co_return Detach(G::InitManagers(*serverMilliseconds / kMillisecondsPerSecond));

  // The nested call has a value, so it starts the managers and goes no deeper. A retry passes none
  // and so asks the server again.
  if (const auto answer = co_await Util::ServerGetTime()) co_return co_await CheckTime(answer->timestamp());
  OfferRetry([](LoadingScreenView& view) { Detach(view.CheckTime(std::nullopt)); });
}

void LoadingScreenView::OfferRetry(std::function<void(LoadingScreenView&)> retry) {
  // ButtonPopup reads the payload's first value as exactly this function type. Having a callback
  // also makes NoInternetPopup hide its close button, so the player can only retry.
  const std::function<void()> callback = [self = Ref<LoadingScreenView>(this), retry] { retry(*self); };
  G::ui->QueuePopup(PopupState::NoInternet, {callback});
}
