/*
 * Compares the online lists of bundles with what the device holds, downloads what differs and
 * starts the managers with the server's time. Control runs from the wait for the headers to the
 * data and copy bundles, then to the built-in ones, and last to the time. A failed download or
 * time request ends the chain at a popup, whose retry enters it again. Both planning methods reset
 * the shared progress and add up the sizes that the following fetch reports against, so one plan
 * has to be fetched before the next is made.
 */
#include "app/scenes/content_check.h"

#include "app/app_config.h"
#include "app/g.h"
#include "app/game_support.h"
#include "app/parameter.h"
#include "app/scenes/scene_loader.h"
#include "app/scenes/stage_type.h"
#include "app/signals/f.h"
#include "assets/asset_manager.h"
#include "assets/asset_util.h"
#include "assets/bundle_crc_list.h"
#include "assets/download_handles.h"
#include "assets/download_manager.h"
#include "assets/header_data.h"
#include "data/db/db_service.h"
#include "engine/core/date_time.h"
#include "engine/ui/text.h"
#include "framework/copy/copy_manager.h"
#include "framework/util/util.h"
#include "framework/zoq.h"
#include "platform/device.h"
#include "server/server_util.h"
#include "social/social_handler.h"
#include "ui/hub/ui_root.h"
#include "ui/popups/force_update_popup.h"
#include "ui/popups/no_internet_reason.h"

Task<> ContentCheck::WaitHeaderData() {
  const DownloadManager* download = Zoq::Download();
  co_await Until([download] { return download->headerDataFinished; });

  // All three headers are needed: the later steps read them without checking for null.
  if (!download->headerData || !download->headerDataForDB || !download->headerDataForCopy) {
    F::OpenNoInternet(
        NoInternetReason::FailedDownloadHeader, "", [this] { RetryDownloadHeaderData(); }, "WaitHeaderData");
  } else if (download->headerData->forceUpdate || download->headerDataForDB->forceUpdate) {
    // This branch starts no download, so the start-up goes no further than the popup.
    const auto popup = G::uiRoot->ForceUpdateUI.GetWindow();
    popup->Setup([] { Application::OpenURL(AppConfig::Instance()->GetStoreURL()); });
    Detach(popup->Show());
  } else {
    Detach(DownloadBundles());
  }
}

void ContentCheck::RetryDownloadHeaderData() {
  Detach(Zoq::Download()->DownloadHeaderData());
  Detach(WaitHeaderData());
}

Task<> ContentCheck::DownloadBundles() {
  const auto offerRetry = [](const Handles& handles, std::function<void()> retry) {
    F::OpenNoInternet(WhyTheDownloadFailed(handles), Zoq::Download()->headerData->url, std::move(retry),
                      "DownloadBundles");
  };
  G::bundleDownloadManager->CheckSimilarExistingBundles();
  const Handles dataAndCopy = PlanDataAndCopy();
  // Data and copy go first, and a failure here plans them afresh from the same headers, whereas a
  // failed built-in bundle below goes back to fetching the headers too.
  if (!co_await Fetch(dataAndCopy, "Validate Data"))
    co_return offerRetry(dataAndCopy, [this] { Detach(DownloadBundles()); });

  const Handles builtIn = PlanBuiltInBundles();
  // The run that still holds the bar gives it to the download. With none, the bar stays where the check left it:
  // ending no run would glide it to full, and write its figure as a run's, over the check's.
  if (!builtIn.empty() && loader.loadingInProgress) loader.FinishLoadingProgress(std::string(loader.actionName));
  if (!co_await Fetch(builtIn, "Downloading")) co_return offerRetry(builtIn, [this] { RetryDownloadHeaderData(); });

  // Outside the splash stage the downloads end here, without asking for the time or starting the
  // managers.
  if (loader.StageType == StageType::Splash) Detach(Finish());
  // Reached only when both fetches succeeded, as each failure returns before it.
  AssetUtil::SaveCurrentBundleCRC();
}

ContentCheck::BundleState ContentCheck::StateOf(const OnlineAsset& asset) {
  // The files are looked for before the list is read, so a bundle that is listed but has no file
  // counts as Missing, not Current.
  if (!AssetUtil::BundleExistPersistent(asset.assetName) && !AssetUtil::BundleExistStreaming(asset.assetName))
    return BundleState::Missing;
  const CRCData* listed = AssetUtil::currentBundleCRC.GetCRCData(asset.assetName);
  if (!listed) return BundleState::Unlisted;
  if (listed->crc != asset.assetCRC) return BundleState::Changed;
  // The download is what the game loads, wherever the list says it came from.
  if (AssetUtil::BundleExistPersistent(asset.assetName) && !AssetUtil::DownloadIsOf(asset)) return BundleState::Changed;
  return BundleState::Current;
}

ContentCheck::Handles ContentCheck::PlanDataAndCopy() {
  // Starts the total from zero, so that sizes from an earlier plan or a failed try do not hold the
  // fraction down.
  progress = {};
  Handles handles;
  for (const auto& header : {Zoq::Download()->headerDataForDB, Zoq::Download()->headerDataForCopy}) {
    for (const OnlineAsset& asset : header->assets) {
      const BundleState state = StateOf(asset);
      if (state == BundleState::Current) continue;
      // Only a Changed bundle asks for its service to be set up again; a Missing or Unlisted one
      // is just downloaded.
      if (state == BundleState::Changed) {
        if (asset.assetName == "db") G::dbService->shouldReInit = true;
        if (asset.assetName == "copy") Zoq::Copy()->shouldReInit = true;
        // Ends the current progress run, so that the download can show on the bar.
        loader.FinishLoadingProgress("Game Start");
      }
      Plan(handles, asset);
    }
  }
  return handles;
}

ContentCheck::Handles ContentCheck::PlanBuiltInBundles() {
  progress = {};
  Handles handles;
  for (const OnlineAsset& asset : Zoq::Download()->headerData->assets) {
    if (std::ranges::count(Parameter::bundlesIncludedInBuild, asset.assetName) == 0) continue;
    const BundleState state = StateOf(asset);
    if (state == BundleState::Changed) G::asset->shouldReinit = true;
    // A missing bundle that is not marked for the start is queued for later and adds nothing to
    // this total. A Changed or Unlisted one is downloaded now, whatever its mark.
    if (state == BundleState::Missing && !asset.downloadOnInit) {
      Zoq::Download()->pendingAssetBundles.push_back(asset);
    } else if (state != BundleState::Current) {
      Plan(handles, asset);
    }
  }
  return handles;
}

void ContentCheck::Plan(Handles& handles, const OnlineAsset& asset) {
  // The address comes from the main header even when the asset is listed in the data or copy
  // header.
  progress.totalSizeToDownload +=
      Zoq::Download()->FillDownloadHandles(handles, Zoq::Download()->headerData->url, asset);
}

// The download shows on the bar only when no progress run has it.
Task<bool> ContentCheck::Fetch(Handles handles, std::string title) {
  const auto report = [this, title](const DownloadHandlesPtr& handle, int64_t received, int64_t expected) {
    // Progress is recorded even while a run holds the bar, because the loader reads it to tell
    // whether downloads are complete.
    const float fraction = progress.Report(handle, received);
    if (loader.loadingInProgress) return;
    loader.ShowLoadingTitle(title);
    loader.UpdateLoadingProgress(fraction);
  };
  std::vector<AnyTask> downloads;
  for (const auto& handle : handles) downloads.push_back(Zoq::Download()->TryDownload(handle, report));
  // Every download is waited for before any status is read, so one failure does not cut the others
  // short. With no handles nothing is awaited for long and the result is true, which lets an
  // up-to-date device pass straight through.
  co_await WhenAll(std::move(downloads));
  co_return std::ranges::none_of(handles, [](const auto& handle) { return handle->status == DownloadStatus::ERROR; });
}

// Waits for the time request already under way, frame by frame, unless the server is bypassed. If
// it brought no answer, an empty value is passed on and CheckTime asks again itself.
Task<> ContentCheck::Finish() {
  while (!Parameter::BYPASS_SERVER && G::gameSupport->processingInitialGetTime) co_await NextFrame();
  loader.AddLoadingProgress();
  const auto& answer = G::gameSupport->responseGetTime;
  co_await CheckTime(answer ? std::optional(answer->timestamp()) : std::nullopt);
}

Task<> ContentCheck::CheckTime(std::optional<int64_t> serverMilliseconds) {
  // Without a server the device's own clock stands in, already in seconds.
  if (Parameter::BYPASS_SERVER) co_return Detach(G::InitManagers(WallClock::Now().UnixSeconds()));
  if (!serverMilliseconds) {
    const auto answer = co_await Util::ServerGetTime();
    // The retry passes no time, so it sends a new request.
    if (!answer)
      co_return F::OpenNoInternet(
          NoInternetReason::FailedGetTime, "", [this] { Detach(CheckTime(std::nullopt)); }, "CheckTime");
    serverMilliseconds = answer->timestamp();
  }
  loader.AddLoadingProgress();
  // Milliseconds become whole seconds: 1,700,000,000,999 gives 1,700,000,000.
  Detach(G::InitManagers(*serverMilliseconds / 1000));
  // With the clock set, what the server knows of the player's friends, chat, club and scores comes in behind the lobby.
  Detach(G::gameSupport->socialHandler->PullSocialData());
}
