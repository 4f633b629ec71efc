/*
 * Plays an advert mediator from one global state, which holds a record for each unit and the
 * screen now showing. Load starts a delayed fill that marks its unit loaded; StartShow spends that
 * mark and detaches Play, which runs the countdown, waits for the close button and tells the
 * unit's events in order. Show and the publisher's calls all go through StartShow, which refuses
 * while an advert is up. Set the events and call Initialize before Load: until the kit is
 * initialised, a load fails.
 */
#include "platform/sdk/advert_kit.h"

#include "engine/content/asset.h"
#include "engine/content/bundle.h"
#include "engine/core/class_registry.h"
#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "platform/settings.h"
#include "platform/web/network.h"

using AdvertKit::AdInfo;
using AdvertKit::Unit;

namespace {

constexpr float kDefaultFillSeconds = 1.5f;
constexpr float kDefaultAdvertSeconds = 5;
constexpr std::string_view kNetworkName = "Talvenia House Ads";
// What one impression pays, in dollars, as the mediator reports it.
constexpr double kInterstitialRevenue = 0.012;
constexpr double kRewardedRevenue = 0.025;
constexpr double kBannerRevenue = 0.0004;

// The advert on the screen: one of the spas, a countdown and a close button. A rewarded advert may be closed at any
// time, but pays only once its countdown has run out; an interstitial can be closed only then.
class AdvertScreen : public Component {
 public:
  std::vector<Ref<SceneObject>> slides;
  Ref<Text> countdownText;
  Ref<SceneObject> countdownRoot;
  Ref<Button> advertClose, advertVideo;
  FIELDS(slides, countdownText, countdownRoot, advertClose, advertVideo)
};
REGISTER_CLASS(AdvertScreen, Component);

// The kit's privacy form for a player who is asked again: a phone's kit opens its partners' choices.
class AdvertPrivacySheet : public Component {
 public:
  Ref<Button> closeButton;
  FIELDS(closeButton)
};
REGISTER_CLASS(AdvertPrivacySheet, Component);

// One unit's standing. loading lasts from an accepted Load to the end of its fill, loaded from a
// successful fill until a show uses it up; loadCount counts each request, refused ones included.
struct UnitState {
  std::string adUnitId;
  int loadCount = 0;
  bool loading = false;
  bool loaded = false;
  std::map<std::string, std::string> localExtras;
  AdvertKit::UnitEvents events;
};

struct KitState {
  bool initialized = false;
  std::optional<bool> consent;
  std::string sdkKey, userId;
  std::map<std::string, std::string> extras;
  std::array<UnitState, 3> units;
  bool bannerVisible = false;
  Ref<AdvertScreen> screen;
  Ref<AdvertPrivacySheet> privacySheet;
  int loadGeneration = 0;  // Tells loads of an earlier boot from those of this one.
};

KitState kit;
const ResetHook kReset = ResetHook::For(kit);

// The enum's value is the index, so the array needs a place for each Unit; at() throws for a value
// beyond them.
UnitState& StateOf(Unit unit) { return kit.units.at(static_cast<size_t>(unit)); }

// Read again for each fill and each show, so a changed setting counts from the next one; anything
// but a number gives the fallback.
float SettingSeconds(std::string_view path, float fallback) {
  const Json& value = Settings::Find(path);
  return value.IsNumber() ? static_cast<float>(value.AsNumber()) : fallback;
}

double RevenueOf(Unit unit) {
  switch (unit) {
    case Unit::Interstitial: return kInterstitialRevenue;
    case Unit::Rewarded: return kRewardedRevenue;
    default: return kBannerRevenue;
  }
}

const char* FormatOf(Unit unit) {
  switch (unit) {
    case Unit::Interstitial: return "INTER";
    case Unit::Rewarded: return "REWARDED";
    default: return "BANNER";
  }
}

AdInfo InfoOf(Unit unit, std::string placement = {}) {
  return {StateOf(unit).adUnitId, std::string(kNetworkName), std::move(placement), RevenueOf(unit), FormatOf(unit)};
}

// Every answer of the kit comes on a later frame, as a phone's would.
template <class Handler, class... Args>
void Answer(const Handler& handler, Args... args) {
  if (!handler) return;
  Post([handler, args...] { handler(args...); });
}

Task<> LoadAfterFill(Unit unit, int generation) {
  co_await NextFrame();
  co_await RealDelay(SettingSeconds("sdks.advertFillSeconds", kDefaultFillSeconds));
  // Initialize raises the generation, so a fill begun before it stops here, before it touches the
  // unit or tells anyone.
  if (generation != kit.loadGeneration) co_return;
  UnitState& state = StateOf(unit);
  // Cleared before the handlers run: one that calls Load again at once, as after a failure, would
  // otherwise be turned away.
  state.loading = false;
  // Asked only now, so what counts is the network at the end of the fill, not at the request.
  if (!Network::IsAvailable()) {
    if (state.events.loadFailed) state.events.loadFailed(state.adUnitId, "No fill: the network is off");
    co_return;
  }
  state.loaded = true;
  if (state.events.loaded) state.events.loaded(InfoOf(unit));
}

// Runs the advert from its first frame to its close. The close handler of the caller runs after the kit's own.
Task<> Play(Unit unit, std::string placement, std::function<void()> onReward, std::function<void()> onClosed) {
  UnitState& state = StateOf(unit);
  const auto prefab = Content::Find<SceneObject>("AdvertScreen");
  const Ref<AdvertScreen> screen = Clone(prefab)->GetComponent<AdvertScreen>();
  // Marks the screen as taken, which is what StartShow and IsShowing look at.
  kit.screen = screen;
  const int chosen = Random::Range(0, static_cast<int>(screen->slides.size()));
  for (int i = 0; i < std::ssize(screen->slides); ++i) screen->slides[i]->SetActive(i == chosen);

  const bool rewarded = unit == Unit::Rewarded;
  // Taken once, so the events of one show agree even when Load gives the unit another id in the
  // meantime.
  const AdInfo info = InfoOf(unit, placement);
  // Lives in the coroutine's frame, so the click handler's reference stays good from one frame to
  // the next.
  bool closed = false;
  screen->advertClose->onClick.Add(screen.Get(), [&closed] { closed = true; });
  screen->advertVideo->onClick.Add(screen.Get(), [unit, info] {
    Log::Info("A phone would open the advertiser's page now");
    if (StateOf(unit).events.clicked) StateOf(unit).events.clicked(info);
  });
  screen->advertClose->Owner()->SetActive(rewarded);

  co_await NextFrame();
  if (state.events.displayed) state.events.displayed(info);
  if (state.events.revenuePaid) state.events.revenuePaid(info);

  float left = SettingSeconds("sdks.advertSeconds", kDefaultAdvertSeconds);
  while (left > 0 && !closed && screen->IsAlive()) {
    // Rounded up: 4.2 seconds left read 5 and 0.3 read 1, so 0 is never shown.
    screen->countdownText->SetText(std::to_string(static_cast<int>(std::ceil(left))));
    co_await NextFrame();
    left -= Frame::RealDeltaTime();
  }
  // A rewarded advert closed with 2.4 seconds left leaves the loop with left above zero: not
  // watched, so no reward.
  const bool watched = left <= 0;
  if (screen->IsAlive()) {
    screen->countdownRoot->SetActive(false);
    screen->advertClose->Owner()->SetActive(true);
  }
  // Passes at once when the button ended the countdown; otherwise it waits for the press. A screen
  // destroyed from elsewhere ends the wait as well, and hidden and onClosed still follow.
  co_await Until([&closed, screen] { return closed || !screen->IsAlive(); });
  if (screen->IsAlive()) Destroy(screen->Owner());
  co_await NextFrame();
  // The reward is told as the watched advert goes, so that what it pays is seen arriving.
  if (watched && rewarded) {
    if (state.events.rewardReceived) state.events.rewardReceived(info);
    if (onReward) onReward();
  }
  // Let go before the closing handlers, so that they can start the next advert; the comparison
  // spares a screen that is not this show's.
  if (kit.screen == screen) kit.screen = nullptr;
  if (state.events.hidden) state.events.hidden(info);
  if (onClosed) onClosed();
}

bool StartShow(Unit unit, const std::string& placement, std::function<void()> onReward,
               std::function<void()> onClosed) {
  UnitState& state = StateOf(unit);
  // The tests come before anything changes, so a refusal leaves a loaded unit loaded for a later
  // try.
  if (!state.loaded || kit.screen || !Content::Find<SceneObject>("AdvertScreen")) return false;
  // Spent at the start, not at the close, so the next advert can load while this one plays.
  state.loaded = false;
  Detach(Play(unit, placement, std::move(onReward), std::move(onClosed)));
  return true;
}

}  // namespace

namespace AdvertKit {

void SetSdkKey(const std::string& key) { kit.sdkKey = key; }

void SetExtraParameter(const std::string& key, const std::string& value) { kit.extras[key] = value; }

void SetUserId(const std::string& userId) { kit.userId = userId; }

void Initialize(std::function<void()> onInitialized) {
  // Raised at once, not in the posted part, so fills already under way are dropped whether or not
  // the mediator comes up.
  ++kit.loadGeneration;
  Post([onInitialized = std::move(onInitialized)] {
    // A missing setting counts as true; false leaves the flag unset and the callback uncalled.
    if (!Settings::Find("sdks.advertsReady").AsBool(true)) return;
    kit.initialized = true;
    if (onInitialized) onInitialized();
  });
}

bool IsInitialized() { return kit.initialized; }

std::optional<bool> RecordedConsent() { return kit.consent; }

void SetHasUserConsent(bool consent) { kit.consent = consent; }

void SetEvents(Unit unit, UnitEvents events) { StateOf(unit).events = std::move(events); }

void Load(Unit unit, const std::string& adUnitId) {
  UnitState& state = StateOf(unit);
  state.adUnitId = adUnitId;
  ++state.loadCount;
  if (!kit.initialized) {
    Answer(state.events.loadFailed, adUnitId, std::string("The kit is not initialised"));
    return;
  }
  // A request during a fill, or with an advert already waiting, starts nothing and gets no answer
  // of its own.
  if (state.loading || state.loaded) return;
  state.loading = true;
  Detach(LoadAfterFill(unit, kit.loadGeneration));
}

void SetLocalExtraParameter(Unit unit, const std::string& key, const std::string& value) {
  StateOf(unit).localExtras[key] = value;
}

bool IsReady(Unit unit) { return StateOf(unit).loaded; }

void ShowMediationDebugger() {
  Log::Info("Mediation: initialised {}; interstitial {}, rewarded {}, banner {}", kit.initialized,
            IsReady(Unit::Interstitial) ? "loaded" : "not loaded", IsReady(Unit::Rewarded) ? "loaded" : "not loaded",
            IsReady(Unit::Banner) ? "loaded" : "not loaded");
}

void Show(Unit unit, const std::string& placement) {
  if (StartShow(unit, placement, {}, {})) return;
  // Copied now, so the failure goes to the handler set at the time of the call, even if SetEvents
  // replaces it before the posted call runs.
  const auto failed = StateOf(unit).events.displayFailed;
  if (failed) Post([failed, unit, placement] { failed(InfoOf(unit, placement), "No advert is loaded"); });
}

// The form answers once it is closed; a second request while it shows answers at once, as the form is busy.
void ShowConsentForm(std::function<void(int errorCode)> onDone) {
  constexpr int kFormClosed = 0, kFormUnavailable = 2, kFormBusy = 3;
  if (kit.privacySheet) return Answer(onDone, kFormBusy);
  const auto prefab = Content::Find<SceneObject>("AdvertPrivacySheet");
  if (!prefab) return Answer(onDone, kFormUnavailable);
  kit.privacySheet = Clone(prefab)->GetComponent<AdvertPrivacySheet>();
  kit.privacySheet->closeButton->onClick.Add(kit.privacySheet.Get(), [onDone = std::move(onDone)] {
    // Copied out first, as destroying the sheet may destroy its button and this closure with it.
    const auto answer = onDone;
    if (kit.privacySheet) Destroy(kit.privacySheet->Owner());
    kit.privacySheet = nullptr;
    Answer(answer, kFormClosed);
  });
  Log::Info("A phone would open the advert partners' privacy choices now");
}

void StartBidder(const std::string& appId) { Log::Info("The header bidder started"); }

void RequestBid(Unit unit, const std::string& slotId, int width, int height,
                std::function<void(bool hasBid, const std::string& answer)> onAnswer) {
  Answer(onAnswer, false, std::string("No bid"));
}

bool IsTablet() { return false; }

bool Publisher::IsRewardedReady() { return IsReady(Unit::Rewarded); }

bool Publisher::IsInterstitialReady() { return IsReady(Unit::Interstitial); }

bool Publisher::IsBannerReady() { return IsReady(Unit::Banner); }

void Publisher::SetBannerVisible(bool visible) { kit.bannerVisible = visible; }

// After a show that started, onClosed runs in either case; onReward comes before it, and only
// after a full countdown.
bool Publisher::ShowRewarded(const std::string& placement, std::function<void()> onReward,
                             std::function<void()> onClosed, const AdditionalData& additionalData) {
  return StartShow(Unit::Rewarded, placement, std::move(onReward), std::move(onClosed));
}

bool Publisher::ShowInterstitial(const std::string& placement, std::function<void()> onClosed,
                                 const AdditionalData& additionalData) {
  return StartShow(Unit::Interstitial, placement, {}, std::move(onClosed));
}

bool IsShowing() { return static_cast<bool>(kit.screen); }

int LoadCount(Unit unit) { return StateOf(unit).loadCount; }

}  // namespace AdvertKit
