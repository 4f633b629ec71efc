// The desktop's stand-in for the advert mediator and for the advert part of the publisher's kit. Units load after a
// fill delay, and never while the network is off. A shown advert is a full-screen picture of one of the game's spas
// with a countdown and a close button; a rewarded one pays as it closes, and nothing when closed before its
// countdown ended. Every answer comes on a later frame. The settings "sdks.advertFillSeconds" and
// "sdks.advertSeconds" time them, and "sdks.advertsReady" set to false plays a mediator that never comes up.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/task.h"

class AdditionalData;

namespace AdvertKit {

enum class Unit { Banner, Interstitial, Rewarded };

// What the mediator tells about the advert that it loaded or shows.
struct AdInfo {
  std::string adUnitId;
  std::string networkName;
  std::string placement;
  double revenue = 0;    // In dollars, for this one impression.
  std::string adFormat;  // "BANNER", "INTER" or "REWARDED", as the mediation kit names its unit kinds.
};

// One handler for each event of a unit; any may be empty.
struct UnitEvents {
  std::function<void(const AdInfo&)> loaded;
  std::function<void(const std::string& adUnitId, const std::string& error)> loadFailed;
  std::function<void(const AdInfo&)> displayed;
  std::function<void(const AdInfo&, const std::string& error)> displayFailed;
  std::function<void(const AdInfo&)> clicked;
  std::function<void(const AdInfo&)> revenuePaid;
  std::function<void(const AdInfo&)> rewardReceived;
  std::function<void(const AdInfo&)> hidden;
};

// --- The mediator
void SetSdkKey(const std::string& key);
void SetExtraParameter(const std::string& key, const std::string& value);
void SetUserId(const std::string& userId);
// Reports itself initialised on a later frame.
void Initialize(std::function<void()> onInitialized);
bool IsInitialized();
// Unset until the player answers the consent form; a desktop never asks.
std::optional<bool> RecordedConsent();
void SetHasUserConsent(bool consent);
void SetEvents(Unit unit, UnitEvents events);
void Load(Unit unit, const std::string& adUnitId);
void SetLocalExtraParameter(Unit unit, const std::string& key, const std::string& value);
bool IsReady(Unit unit);
// The mediator's own screen for developers; on a desktop, its report of each unit goes to the log.
void ShowMediationDebugger();
// Shows the loaded advert of the unit; without one the display fails on a later frame.
void Show(Unit unit, const std::string& placement);
// Shows the privacy form and calls back with an error code once it closes: 0 when it showed, 2 when no form is
// available, 3 when the form is showing already.
void ShowConsentForm(std::function<void(int errorCode)> onDone);

// --- The header bidder, which answers every request with no bid.
void StartBidder(const std::string& appId);
void RequestBid(Unit unit, const std::string& slotId, int width, int height,
                std::function<void(bool hasBid, const std::string& answer)> onAnswer);
bool IsTablet();

// --- The publisher's advert part, which plays the mediator's units.
namespace Publisher {
bool IsRewardedReady();
bool IsInterstitialReady();
bool IsBannerReady();
void SetBannerVisible(bool visible);
// False when nothing was started; then no callback runs.
bool ShowRewarded(const std::string& placement, std::function<void()> onReward, std::function<void()> onClosed,
                  const AdditionalData& additionalData);
bool ShowInterstitial(const std::string& placement, std::function<void()> onClosed,
                      const AdditionalData& additionalData);
}  // namespace Publisher

// The advert on the screen, if any: the driver and the tests look at it.
bool IsShowing();
// How often a unit was asked to load since the kit started.
int LoadCount(Unit unit);

}  // namespace AdvertKit
