// The lobby screen over the saga map: currencies, energy, the play button with its reminder, the upgrade, shop,
// map and settings buttons, and the two columns of badge slots. It lives as long as the game.
#pragma once

#include <array>
#include <map>
#include <optional>

#include "data/liveevents/live_event_types.h"
#include "data/save/offer_records.h"
#include "meta/saga/level_info_data.h"
#include "simulation/tutorials/tutorial_agent_registry.h"
#include "ui/hub/ui_view.h"
#include "ui/lobby/lobby_state.h"
#include "ui/widgets/reactive_value.h"

class AdsOfferBadgeView;
class Animator;
class CollectionBookHUD;
class CurrencyVisualSetter;
class CustomButton;
class DownloadIndicator;
class EndlessLevelHUD;
class EnergyDisplayUI;
struct BranchToCome;
class HomeDecorLobbyHUD;
class HUDView;
class SightsOfMany;
class Image;
class ChainedOfferBadge;
class DollarDashBadge;
class DollarDashBadgeTeaser;
class LOSpaRushBadge;
class LOWinStreakBadge;
class LOWinStreakBadgeTeaser;
class LOWinStreakBuffBadge;
class ManagerBundleOfferBadgeUI;
class ManagerOfferBadgeUI;
class ScheduledOfferBadge;
class PiggyLobbyBadge;
class SpecialOfferBadgeUI;
class TimeLimitedSpaBadge;
class TimeLimitedSpaOfferBadge;
enum class OccasionType : int32_t;
struct OfferBadgeData;
class SpecialEventBadgePanel;
class Sprite;
class Text;
enum class CurrencyType : int32_t;
enum class LotteryWheelState : int32_t;
enum class UpdateType : int32_t;
struct CurrencyOperation;
namespace F {
enum class OperationType;
}

class LobbyUI : public UIView, public ITutorialBindingAgent {
 public:
  static constexpr const char* chapterProgressBar = "ui/lobby/chapter-bar";
  static constexpr const char* lotteryWheelBadge = "ui/lobby/lottery";
  static constexpr const char* mapCashCurrencyName = "ui/lobby/currency-cash";
  static constexpr const char* playButtonName = "ui/lobby/play";
  static constexpr const char* upgradeButtonName = "ui/lobby/upgrade";
  static constexpr const char* homeDecorButtonName = "ui/lobby/home-decor";
  static constexpr const char* collectionBookButtonName = "ui/lobby/collection-book";
  static constexpr const char* endlessLevelButtonName = "ui/lobby/endless_level";
  static constexpr const char* panelCurrencyBGSpriteName = "TLS_lobby_currencies_bg";
  static constexpr const char* currencyBGSpriteName = "TLS_lobby_currency";
  static constexpr const char* tlsDecorSpriteName = "TLS_event_decor";
  static constexpr const char* tlsPlayButtonDecorSpriteName = "TLS_play_decor";

  using UIView::Show;
  Task<bool> Show(LobbyState state);
  Task<bool> Show() override;
  // Whether the lobby still shows that map, neither left for the other nor for a level: a level tapped on a map that
  // was still moving to it opens only then.
  bool StillShows(LobbyState state) const;
  // The lowest edge on the screen, in pixels up from its foot, of the lobby's top row: its bar with the counters and
  // the buttons that hang under it. Nothing while the lobby is not shown.
  std::optional<float> TopRowFoot() const;
  // That row's parts that show: the bar with the counters and the buttons that hang under it.
  std::vector<Ref<SceneObject>> TopRowParts() const;
  Task<bool> Hide(bool forceHide = false, bool animate = true) override;
  void OnHideUi(bool hideUi);
  void DoTick(float dtSec);

  // --- The play button and its reminder
  void CheckTapToPlayReminder();
  void TurnOffTapToPlayReminder();
  void OnPlayButtonPressed();
  // Whether a tap on Play is still on its way to the window of the level to play, as the map settles on that level.
  bool PlayIsUnderWay() const { return playsUnderWay > 0; }
  bool GetFocusLevel(LevelInfoData& focusLevel) const;
  // The level whose window the lobby brings next as things stand: Play's, or where a full chest comes first, the
  // level whose window opens once the chest is claimed, or where a lesson points at a level's pin, that level's. None
  // where Play shows something else, as the next spa, the next map, a mini game or the event spa's map.
  std::optional<LevelInfoData> LevelWhoseWindowComesNext() const;
  // The spa whose claim the lobby brings next as things stand: the first of a map just come to, which Play claims, or
  // the next of this map once its keys are earned, which Play claims, or the claim of the full chest that earns them
  // before the level's window. None where no claim is on its way.
  std::optional<int> SpaWhoseClaimComesNext() const;
  // The chest whose claim window the lobby brings next as things stand: the full chest, which the player taps to claim
  // it before any level or spa of the map. None where no chest is full, or the full one stands for the next spa, which
  // is claimed without a window.
  std::optional<int> ChestWhoseClaimComesNext() const;
  // The spa pass whose window the lobby brings next as things stand: the pass whose lesson is due, the lesson whose
  // rule opens the window as the lobby's pass begins it. None otherwise.
  std::optional<int64_t> SpaPassWhoseWindowComesNext() const;
  bool IsPlayButtonReminderShown() const { return playButtonReminderShown; }
  // What the Play button draws, which the words of a lesson keep clear of.
  Ref<SceneObject> PlayButtonObject() const;
  // The controls at the foot of the screen beside the speaker of a lesson: the Map button and the pill of the next
  // spa, which her figure keeps clear of.
  std::vector<Ref<SceneObject>> FootControls() const;

  // --- Counters, energy, dots
  void OnCurrencyChanged(const CurrencyOperation& operation, F::OperationType operationType);
  void UpdateEnergyDisplay();
  void PlayEnergyAnimation(const CurrencyOperation& operation, F::OperationType operationType);
  void RenderCoins();
  void RenderGems();
  void RefreshShopNotif();
  void RefreshUpgradeNotif();
  void SetUpgradeButton();
  void SetUpNextSpaUnlockView();
  // The note of the spa that opens next, as it reads once so many spas are claimed, where it shows now and another spa
  // comes after them.
  std::optional<BranchToCome> NextSpaNoteAsClaimed(int claimed) const;
  // The lives' widget as it shows unlimited lives that end then.
  std::optional<BranchToCome> LivesAsUnlimitedUntil(DateTime end) const;
  // Play in the look that it does not show now, the hard level's or the plain one, as it takes it once the level that
  // it leads to moves on to one of the other kind.
  std::optional<BranchToCome> PlayInItsOtherLook() const;
  Task<> CollectionBookHudSetupOnFinishDownloadBundle();
  void ShowTLSHomeDecorHUD(bool getFurniture);
  bool AreTeamsLocked() const;
  void SetCollectionsBadge();
  void OnCollectionUpdated(UpdateType update, int target);
  void SetTeamBadge();
  // Refreshes the lottery wheel's badge once a spin is done.
  // The wheel's badge is set up again once a spin is over.
  void OnWheelStateChange(LotteryWheelState state);
  void SetLotteryWheelBadge();

  // --- Windows and buttons
  Task<> OpenSettings();
  Task<> OpenSpaInfographic();
  Task<> OpenTeams();
  Task<> OnBingoPressed();
  void OnUpgradeClicked();
  void OnSagaMapClicked();
  void OnSettingsClicked();
  void OnFriendsClicked();
  void OnFreeGemsClicked();
  void OnTeamClicked();
  void OnCardsClicked();
  void OnTLSBackButtonClicked();
  void OnEndlessLevelButtonClicked();

  // --- Badge slots
  void AddToLeftBadgesSortingList(Ref<HUDView> badge);
  void AddToRightBadgesSortingList(Ref<HUDView> badge);
  void RemoveFromLeftBadgesSortingList(Ref<HUDView> badge);
  void RemoveFromRightBadgesSortingList(Ref<HUDView> badge);
  void SortLeftBadges();
  void SortRightBadges();
  void SortBadges();
  void SetupBadges();
  // Where the lobby's own things that lie over the map's way stand now, in screen pixels: the badges of both sides
  // and the book's announcement of a new VIP, and on the right, for each of the row and the column of badges, the
  // room from its badges to the screen's edge. The map keeps its pins out from under them. Worked out again only
  // when a badge was shown, hidden or moved, and once a second, as a countdown may widen the caption below its badge.
  const std::vector<Rect>& MapCovers() const;
  // Where all that the lobby shows the player over its map stands now, in screen pixels, each with all that it draws:
  // those badges, the top row's bar and buttons with their captions and the pills that tell the level that opens a
  // locked one, the settings button, the time left without adverts and the bottom row's buttons.
  std::vector<Rect> ControlsInSight() const;
  // The same, read with what else the caller reads of the screen in this frame.
  std::vector<Rect> ControlsInSight(SightsOfMany& sights) const;
  // The buttons of the bottom row that show, as the collection book's, each with all that it draws, in screen pixels.
  std::vector<Rect> BottomRowInSight(SightsOfMany& sights) const;
  // The badges of the live events, set up again when their schedules change.
  void SetupEventBadges();
  void OnSpecialOfferUpdated();
  // Makes a badge for each kind of offer that has one to show, in place of those of the last run.
  void SetOfferBadgeViews();
  // Shows the piggy badge exactly while there is a pot to show.
  Task<> SetUpPiggyBadge();
  void RefreshLiveOpsBadge();
  void RefreshScheduledOfferBadges();
  void RefreshScheduledOfferBadge(ScheduledOfferType offerType);
  // Shows the badge of the next manager bundle, else of the next manager, in the look of a running sales theme
  // (offers/lobby_offer_badges.cpp).
  void SetupManagerBadge();
  void SetupChainedOfferBadge();
  // Shown while the no-ads offer is on sale and no long stretch without adverts is running.
  void SetUpAdsOfferBadge();
  void SetUpTlsOfferBadge();
  // Shown while the free-gems video is unlocked: claimable, or counting down to the next video.
  void SetFreeGemsBadge();
  // Once a second: the badge's countdown, and the videos' reopening once it has run out.
  void TickFreeGemsCountdown();
  const std::vector<Ref<HUDView>>& ActiveLeftBadges() const { return activeLeftBadgesList; }
  const std::vector<Ref<HUDView>>& ActiveRightBadges() const { return activeRightBadgesList; }

  // --- The temporary no-ads widget
  void RefreshTemporaryNoAdsHUD();
  void SetupTemporaryNoAdsHUD();
  void AnimateTemporaryNoAdsHUD(const std::string& trigger);
  void CheckShowTemporaryNoAdsReminderTooltip();
  void CheckShowTemporaryNoAdsExpiredReminderTooltip();
  void ShowTemporaryNoAdsReminderTooltip(bool isExpiredReminder);
  void OnTemporaryNoAdsDurationButtonClicked();
  bool IsTemporaryNoAdsReminderTooltipShown() const { return temporaryNoAdsReminderTooltipShown; }

  // --- Tutorials
  bool CanMatch(const std::string& address) const override;
  Task<Ref<SceneObject>> GetTarget(std::string address) override;

  LobbyState currState = LobbyState::Normal;
  OptionalRef<SceneObject> tlsBoosterParticleBounceTarget;
  // Widgets of features still to come; the screen goes on without them.
  Ref<HomeDecorLobbyHUD> homeDecorHUD;
  OptionalRef<CollectionBookHUD> collectionBookHud;
  // The event spa's furniture reward widget and its tooltip, in the lobby of the event spa.
  OptionalRef<UIView> tlsHomeDecorHUD;
  OptionalRef<SceneObject> tlsHomeDecorHUDTooltip;
  OptionalRef<Text> tlsHomeDecorHUDTooltipText;
  Ref<EndlessLevelHUD> endlessLevelHUD;
  OptionalRef<PiggyLobbyBadge> piggyBadge;
  OptionalRef<ChainedOfferBadge> chainedOfferBadge;
  // Plain, and in the "BlackFriday" look.
  OptionalRef<ManagerOfferBadgeUI> managerOfferBadge, managerOfferBadgeBlackFriday;
  OptionalRef<ManagerBundleOfferBadgeUI> managerBundleBadge, managerBundleBadgeBlackFriday;
  std::vector<Ref<ScheduledOfferBadge>> scheduledOfferBadges;  // In kind order.
  OptionalRef<SpecialEventBadgePanel> specialEventBadgePanel;
  OptionalRef<TimeLimitedSpaBadge> timeLimitedSpaBadge;
  // The score races' badges in the left column (events/score_races).
  OptionalRef<DollarDashBadge> dollarDashBadge;
  OptionalRef<DollarDashBadgeTeaser> dollarDashBadgeTeaser;
  OptionalRef<LOWinStreakBadge> loWinStreakBadge;
  OptionalRef<LOWinStreakBadgeTeaser> loWinStreakBadgeTeaser;
  OptionalRef<LOSpaRushBadge> loSpaRushBadge;
  OptionalRef<LOWinStreakBuffBadge> loWinStreakBuffBadge;

 protected:
  void OnCreated() override;
  Task<> OnShow() override;

 private:
  struct SlotLists {
    std::vector<std::vector<Ref<HUDView>>> slots;
    std::vector<Ref<HUDView>> active;
  };
  void AddToSortingList(std::vector<std::vector<Ref<HUDView>>>& lists, const Ref<HUDView>& badge);
  void SortSide(std::vector<std::vector<Ref<HUDView>>>& lists, std::vector<Ref<HUDView>>& active,
                std::vector<Ref<HUDView>>& placed, const OptionalRef<SceneObject>& row,
                const OptionalRef<SceneObject>& column);
  // Whether the player sees the lobby and may touch it: shown, and no longer under the loading screen.
  bool IsBeforeThePlayer() const;
  bool BringsTheMapsWindows() const;
  Task<> HoldTapsWhileSettling(Ref<HUDView> badge);
  Task<> RunPlayButton();
  Task<> RunUpgradeButton();
  Task<> WaitToRefreshEnergy(CurrencyOperation operation, F::OperationType operationType);
  void StepTapToPlayReminder();
  void SetShown(const OptionalRef<SceneObject>& object, bool shown);
  // Each answers whether it made the badge; the run ends early once a newer one has begun.
  bool SetUpOfferBadge(OccasionType type, OptionalRef<SpecialOfferBadgeUI>& badge, const CancellationToken& token);
  Ref<SpecialOfferBadgeUI> LoadOfferBadge(const OfferBadgeData& viewData);
  Ref<SpecialOfferBadgeUI> LoadTieredOfferBadge(const OfferBadgeData& viewData);
  void OnOfferClicked(OccasionType type);

  Ref<SceneObject> sagaMapButtonRoot;
  Ref<SceneObject> currencyEnergyRoot;
  Ref<CustomButton> upgradeButton;
  Ref<SceneObject> rootUpgradeButton;
  Ref<SceneObject> upgradeButtonNotification;
  Ref<CustomButton> shopButton;
  Ref<SceneObject> shopButtonNotification;
  Ref<CustomButton> sagaMapButton;
  Ref<CustomButton> settingsButton;
  OptionalRef<CustomButton> friendsButton;
  OptionalRef<class TeamLobbyBadge> teamLobbyBadge;
  Ref<CustomButton> addGemsButton;
  Ref<Text> gemsText;
  Ref<Text> coinsText;
  Ref<EnergyDisplayUI> energyDisplayUI;
  OptionalRef<CustomButton> freeGemsButton;
  OptionalRef<class FreeGemsView> freeGemsObject;
  OptionalRef<class LotteryWheelBadge> wheelBadge;
  OptionalRef<class CardsButton> cardsButton;
  OptionalRef<class CollectionsLobbyBadge> collectionsBadge;
  OptionalRef<CustomButton> cardsOpenButton;
  OptionalRef<CurrencyVisualSetter> currencyVisualSetter;
  OptionalRef<SceneObject> mapCashTutorialHighlight;
  OptionalRef<SceneObject> nextSpaUnlock;
  Ref<CustomButton> playButton;
  Ref<Image> playButtonImg;
  Ref<Image> playButtonImgHard;
  Ref<SceneObject> playButtonReminder;
  OptionalRef<SceneObject> playButtonMiniGameRibbon;
  OptionalRef<DownloadIndicator> downloadIndicator;
  OptionalRef<SceneObject> timeLimitedSpaTimerRoot;
  OptionalRef<SceneObject> timeLimitedSpaBackButtonRoot;
  OptionalRef<Text> timeLimitedSpaTimerText;
  OptionalRef<CustomButton> timeLimitedSpaBackButton;
  OptionalRef<SceneObject> timeLimitedSpaDecor;
  OptionalRef<SceneObject> timeLimitedSpaVignetteRoot;
  Ref<Image> panelCurrencyBG;
  std::vector<Ref<Image>> currencyBGs;
  OptionalRef<Image> eventDecor;
  OptionalRef<Image> tlsPlayButtonDecor;
  OptionalRef<SceneObject> rightSideHorizontalPanel;
  OptionalRef<SceneObject> rightSideVerticalPanel;
  OptionalRef<SceneObject> leftSideHorizontalPanel;
  OptionalRef<SceneObject> leftSideVerticalPanel;
  OptionalRef<SceneObject> temporaryNoAdsDurationRoot;
  OptionalRef<Animator> temporaryNoAdsDurationAnimator;
  OptionalRef<Text> temporaryNoAdsDurationText;
  OptionalRef<Text> temporaryNoAdsDurationTooltipText;
  OptionalRef<Animator> temporaryNoAdsDurationTooltipAnimator;
  OptionalRef<CustomButton> temporaryNoAdsDurationButton;
  OptionalRef<SceneObject> temporaryNoAdsDurationAdd;
  OptionalRef<AdsOfferBadgeView> adsOfferBadge;
  OptionalRef<TimeLimitedSpaOfferBadge> tlsOfferBadge;
  FIELDS(tlsBoosterParticleBounceTarget, sagaMapButtonRoot, currencyEnergyRoot, upgradeButton, rootUpgradeButton,
         upgradeButtonNotification, shopButton, shopButtonNotification, sagaMapButton, settingsButton, friendsButton,
         addGemsButton, gemsText, coinsText, energyDisplayUI, freeGemsButton, freeGemsObject, currencyVisualSetter,
         mapCashTutorialHighlight, nextSpaUnlock, playButton, playButtonImg, playButtonImgHard, playButtonReminder,
         playButtonMiniGameRibbon, downloadIndicator, timeLimitedSpaTimerRoot, timeLimitedSpaBackButtonRoot,
         timeLimitedSpaTimerText, timeLimitedSpaBackButton, timeLimitedSpaDecor, timeLimitedSpaVignetteRoot,
         panelCurrencyBG, currencyBGs, eventDecor, tlsPlayButtonDecor, rightSideHorizontalPanel, rightSideVerticalPanel,
         leftSideHorizontalPanel, leftSideVerticalPanel, temporaryNoAdsDurationRoot, collectionBookHud, tlsHomeDecorHUD,
         tlsHomeDecorHUDTooltip, tlsHomeDecorHUDTooltipText, chainedOfferBadge, managerOfferBadge,
         managerOfferBadgeBlackFriday, managerBundleBadge, managerBundleBadgeBlackFriday, homeDecorHUD,
         scheduledOfferBadges, piggyBadge, timeLimitedSpaBadge, dollarDashBadge, dollarDashBadgeTeaser,
         loWinStreakBadge, loWinStreakBadgeTeaser, loSpaRushBadge, loWinStreakBuffBadge, teamLobbyBadge, wheelBadge,
         cardsButton, collectionsBadge, cardsOpenButton, temporaryNoAdsDurationAnimator, temporaryNoAdsDurationText,
         temporaryNoAdsDurationTooltipText, temporaryNoAdsDurationTooltipAnimator, temporaryNoAdsDurationButton,
         temporaryNoAdsDurationAdd, adsOfferBadge, tlsOfferBadge, specialEventBadgePanel, endlessLevelHUD)

  float updateBuffer = 0;
  // The free-gems video's saved counters, and when it may be watched again, as the badge last read them.
  std::optional<AdTypeData> freeGemsData;
  DateTime freeGemsCooldownInSec;
  float playButtonReminderTimerSec = 0;
  float playButtonReminderMaxTimerSec = 0;
  float playButtonReminderDisappearAfterSec = 0;
  bool shouldShowPlayButtonReminder = false;
  bool playButtonReminderShown = false;
  int playsUnderWay = 0;
  bool currentLevelHasMiniGame = false;
  Ref<Sprite> defaultPanelCurrencyBGSprite;
  std::vector<Ref<Sprite>> defaultCurrencyBGSprites;
  ReactiveValue<int64_t>::Unsubscriber coinsWatch;
  ReactiveValue<int64_t>::Unsubscriber gemsWatch;

  std::optional<CancellationSource> offerBadgeSetCancel;
  OptionalRef<SpecialOfferBadgeUI> regularOfferBadge, starterOfferBadge, tieredOfferBadge, newStarterOfferBadge;
  std::vector<std::vector<Ref<HUDView>>> rightBadgesSortingLists;
  std::vector<Ref<HUDView>> activeRightBadgesList;
  std::vector<std::vector<Ref<HUDView>>> leftBadgesSortingLists;
  std::vector<Ref<HUDView>> activeLeftBadgesList;
  // Each side's badges in the order they stood at its last sort, row first, and how often each was held since it last
  // took taps.
  std::vector<Ref<HUDView>> leftBadgesPlaced, rightBadgesPlaced;
  std::map<const HUDView*, int> badgeHolds;
  bool layingOutBadges = false;
  bool slotListsMade = false;

  // What MapCovers last found, and where each badge and the announcement stood then: walking every picture of every
  // badge each frame cost more than all the rest of a late lobby's frame.
  struct MapCoverPlace {
    Ref<SceneObject> thing;
    std::optional<Rect> shown;
    bool isBadge = true;
    bool operator==(const MapCoverPlace&) const = default;
  };
  struct MapCoverCache {
    std::vector<MapCoverPlace> placed;
    std::vector<Rect> drawn;   // What the things draw.
    std::vector<Rect> covers;  // That, and the room on the right up to the screen's edge.
    bool stale = true;
  };
  std::vector<MapCoverPlace> MapCoverPlaces(SightsOfMany& sights) const;
  const MapCoverCache& MapCoversNow() const;
  mutable MapCoverCache mapCovers;
  // The top row's parts as its names last found them, hidden or not, and the scene's version of its tree then: a
  // lesson asks for them twice a frame, and the lobby's tree is searched for them again only once an object of the
  // scene came, went, moved among its siblings or was shown or hidden.
  struct TopRowFound {
    std::optional<uint64_t> treeVersion;
    std::array<Ref<SceneObject>, 5> parts;
  };
  mutable TopRowFound topRowFound;

  Task<> HideTemporaryNoAdsReminderTooltipRoutine(int generation);
  bool hasShownTemporaryNoAdsReminderTooltipThisSession = false;
  bool temporaryNoAdsReminderTooltipShown = false;
  // A new tooltip makes the running hide routine stale; it then stops at its next frame.
  int temporaryNoAdsReminderTooltipRoutine = 0;
};
