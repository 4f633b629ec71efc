// The hub through which every window is reached. It only forward-declares, so include the window that you fetch.
#pragma once

#include <any>

#include "engine/core/task.h"
#include "ui/hub/window_slot.h"

// These structs appear here only in function declarations, where an incomplete type is enough,
// even for a parameter taken by value or inside a vector. A file that creates or copies one of
// them needs its definition.
struct CardDB;
struct CloudSaveData;
struct CloudSaveSnapshot;
struct AdsOfferViewData;
struct CurrencyDisplayData;
struct HouseInfoData;
struct OfferViewData;
struct SpecialOfferData;
struct TieredOfferViewData;
struct PlayerCurrency;
struct PlayerCurrencyContainer;
struct PrelevelViewData;
struct PriceViewData;
struct CommerceTarget;
struct ShopButtonData;
struct SpaPassConfirmViewData;
// The fixed underlying type makes each of these enums complete from this line alone, so it can be
// passed by value without its header. The definition must name the same int32_t, or the compiler
// rejects the pair. The enumerators still need the header.
enum class CollectionChestType : int32_t;
enum class DollarDashReason : int32_t;
enum class AlertType : int32_t;
enum class ForceQuitPopupState : int32_t;
enum class Helper : int32_t;
enum class NoInternetReason : int32_t;
enum class LOWinStreakPopupMode : int32_t;
enum class OpenedFrom : int32_t;
enum class OpenShopReason : int32_t;
enum class ScheduledOfferType : int32_t;
enum class ShopSource : int32_t;
enum class ShopTab : int32_t;
enum class ShopType : int32_t;
enum class TrackingShopOpenSource : int32_t;
enum class ShopPriorityEnum : int32_t;
enum class CollectionBookRegularViewMode : int32_t;
enum class SpaRankOpenSource : int32_t;
enum class StationType : int32_t;
enum class TimeLimitedSpaIntroState : int32_t;
// Used as the element of a vector that ShowSmartUpgradeConfirmPopup takes by value. A caller that
// fills or destroys such a vector needs the full type.
struct StationUpgradeAddress;

// Feature code calls the methods here to open windows without knowing how each is built. Their
// bodies are spread over the folders named in the comments, so look there before changing a
// signature. The state is two groups of members further down: direct references, which FIELDS
// lists, and addressable windows, each given a string key and parent by its initialiser. Both
// groups are public, so a caller can also go straight to a window, for instance to await its
// closing after a void method has opened it.
class UIRoot : public Component {
 public:
  using Action = std::function<void()>;

  // The initialisers of the window members below run before the body of this constructor, so there
  // every addressable window already has its key.
  UIRoot();
  void Init();

  // --- The root scene's own windows (ui_root.cpp)
  void OnBlockInput(bool block, bool showLoader);
  // Takes no loader flag, so a caller that has to decide about the loader goes through
  // OnBlockInput.
  void OnBlockInputPopup(bool block);
  // The title comes by value because a coroutine keeps its own copy of such a parameter while it
  // is suspended. A reference could outlive the caller's string.
  Task<> OnShowAlert(AlertType type, std::string title, float showTime);
  void OpenNoInternetPopup(NoInternetReason reason, Action customAction);
  // There is no task to await. In this signature only onFinishCallback can report the end, so work
  // that depends on the animation being over belongs there.
  void AnimateCurrencies(const std::vector<PlayerCurrency>& currencies, bool showBoosterParticle,
                         bool forceUseCurrenciesAmount, Action onFinishCallback);

  // --- Shop and purchases (commerce/shop/open_shop.cpp)
  // Every opening starts in the short view.
  Task<> OpenShopPopup(ShopTab tab, OpenShopReason reason, Action afterShop, std::any parameter, bool offersBefore,
                       ShopSource shopSource, TrackingShopOpenSource shopOpenSource, int target, bool hasRecommended,
                       ShopType shopType);
  // (commerce/shop/open_out_of_gems.cpp) The first offer of the configured list that is on sale, until it closes.
  Task<> OpenOutOfGemsPrioritizedPopup(TrackingShopOpenSource shopOpenSource);
  // Whether that entry of the list opened its offer; after it has closed.
  Task<bool> TryOutOfGemsOffer(ShopPriorityEnum priority, TrackingShopOpenSource source);
  // Returns nothing to await, so what is to follow travels in callback. Nothing in the signature
  // ties the target, the currency and the price view together: the caller has to pass three that
  // belong to the same purchase.
  void OpenPurchaseConfirmation(const CommerceTarget& commerceTarget, const PlayerCurrency& currency,
                                const PriceViewData& priceViewData, Action callback);
  void OnPurchaseConfirmationSuccess();
  // Both lists have the same type, so the compiler does not notice when they are swapped: the main
  // rewards come before the flag, the extra ones after it.
  Task<> OpenPurchaseSuccessPopup(std::vector<PlayerCurrency> rewards, bool canShowNoAdsToken,
                                  std::vector<PlayerCurrency> extraRewards);
  // Only where the table gives a rate for the shortfall.
  void OpenExchangePopup(int64_t count, bool isRecommended, std::function<void(PlayerCurrency)> afterExchange,
                         TrackingShopOpenSource shopOpenSource, OpenShopReason shopOpenReason, OpenedFrom openedFrom,
                         int openTarget);
  // Taken by value, so that the task can go on with its own copy when the caller's data has gone.
  Task<> ShowGemsPackSinglePopup(ShopButtonData viewData);
  // Claimable exactly when the next claim time has come.
  void SetFreeDailyGemsView();
  // Nothing is recorded here: the view is only worked out again from the next claim time. That
  // time must therefore have been moved on before this call, or the gems would still be shown as
  // claimable.
  void OnFreeDailyGemsClaimed() { SetFreeDailyGemsView(); }
  // The new player's starter offer (offers/special_offers/new_starter_offer_popup.cpp) and the piggy bank's help
  // (offers/piggy_bank/piggy_bank_info_popup.cpp).
  void OpenNewStarterOfferPopup(const OfferViewData& offerViewData);
  void ShowPiggyBankInfoPopup();
  // The splash of obtained managers (offers/premium_managers/open_premium_manager_offers.cpp).
  void ShowManagerObtainedPopupSingle(const std::vector<PlayerCurrency>& rewards);
  // The number of arguments picks the overload: one is a list of rewards, two are a manager's id
  // and the flag. Giving isTLS a default would also let a lone id compile.
  void ShowManagerObtainedPopupSingle(int managerId, bool isTLS);
  // Has a name of its own because its parameter list equals that of the first single form, and two
  // functions with equal parameters cannot be overloads.
  void ShowManagerObtainedPopupBundle(const std::vector<PlayerCurrency>& rewards);

  // --- Entering and playing a level (open_level_flow.cpp)
  // Without energy the energy window opens instead. The Try form does nothing while another popup is open.
  Task<> OpenPreLevelPopup(PrelevelViewData viewData, bool hasEnergy, bool isRetryLevel, Action onPlayCallback,
                           Action onCloseCallback);
  // Has the parameters of OpenPreLevelPopup in the same order, so one call can replace the other.
  // Its task can end without a window having opened, so the end alone does not prove that the
  // player saw one.
  Task<> TryOpenPreLevelPopup(PrelevelViewData viewData, bool hasEnergy, bool isRetryLevel, Action onPlayCallback,
                              Action onCloseCallback);
  // Lives and helpers (open_energy.cpp). The energy window's task ends once the window has started to open.
  Task<> OpenEnergyInfoPopup();
  // Returns void, unlike the energy window's method, so the caller gets no sign of when this
  // window has opened.
  void OpenOutOfHelperPopup(Helper helper);

  // --- Map, lobby and system windows (open_lobby.cpp)
  void ShowSpaRankPopup(SpaRankOpenSource source);
  void ShowSpaRankInfoPopup();
  void ShowEndLevelPopup();
  // Both snapshots have one type, so a swapped call still compiles: the local one goes first, the
  // server's second. The server data is held by a shared pointer and lives as long as any holder
  // keeps its copy, even after the caller has returned.
  void OpenLoadDataPopup(const CloudSaveSnapshot& localSnapshot, const CloudSaveSnapshot& serverSnapshot,
                         std::shared_ptr<CloudSaveData> serverData);
  // Lay it out with SetState.
  Ref<class GenericPopup> OpenGenericPopup();
  void ShowForceQuitPopup(ForceQuitPopupState state);
  void ShowCompensationPopup();
  void ShowWhatsNewPopup();

  // --- Upgrades and the collection book (open_upgrades.cpp)
  Task<> OpenUpgradePopup(OpenedFrom opened, int location);
  void ShowUpgradeToolDescriptionPopup(StationType stationType);
  // The list is a by-value parameter, so a caller that has finished with it can move it in and
  // spare the copy of every address.
  void ShowSmartUpgradeConfirmPopup(std::vector<StationUpgradeAddress> upgradeList, Action onConfirm);
  // (meta/collection_book/open_collection_book.cpp)
  void ShowCollectionBookPopup();
  void ShowCollectionBookVIPInfoPopup();
  // The key is a reference in a call that cannot be awaited. Whatever the window needs after the
  // call has returned must be copied from it.
  void ShowCollectionBookRegularDetailPopup(CollectionBookRegularViewMode mode, const std::string& key, bool isTLS);
  void ShowVIPUnlockedPopup(const std::string& vipInfoKey);

  // --- Offers, live events and home decoration (open_events.cpp)
  // The event spa's windows (events/time_limited_spa/open_time_limited_spa.cpp).
  Task<> OpenTLSPreLevelPopup(const PrelevelViewData& viewData, Action onPlayCallback, Action onCloseCallback);
  // Brings back the event spa's pre-level window that a window over it had hidden.
  Task<> ReopenTLSPreLevelPopup();
  void OpenTLSIntroPopup(TimeLimitedSpaIntroState state);
  void ShowTLSInfoPopup();
  void ShowTLSRetryPopup();
  // An Action made from nullptr is empty, and calling an empty std::function throws, so an
  // optional callback has to be tested before it is called.
  void ShowTLSDailyIncomePopup(Action onClick);
  // (meta/home_decor/ui/open_home_decor.cpp)
  void ShowHomeDecorUnlockPopup();
  // Ends once the popup is filled; its opening goes on.
  Task<> ShowHomeDecorRoomCompletedPopup(HouseInfoData infoData, std::vector<CurrencyDisplayData> rewards);
  void ShowHomeDecorRoomSelectionPopup();
  void ShowHomeDecorInfoPopup(HouseInfoData infoData);
  void ShowHomeDecorShopPopup();
  // This and the overload below differ only in the element type of the vector. A bare {} for the
  // rewards fits both and is ambiguous, so pass a vector whose type is spelled out.
  Task<> ShowHomeDecorGetDecorationPopup(std::vector<CurrencyDisplayData> rewards, bool fromGacha);
  // Random furniture, shown as decorations. A caller that must wait for the player awaits the window's closing.
  Task<> ShowHomeDecorGetDecorationPopup(std::vector<PlayerCurrency> rewards, bool fromGacha);
  // The dollar dash and the spa rush, and the reward windows that both show (events/score_races/open_races.cpp).
  // The dollar dash popup shows itself by the reason it is opened for.
  void ShowDollarDashPopup(DollarDashReason reason);
  void ShowDollarDashTeaserPopup();
  void ShowDollarDashInfoPopup();
  Task<> ShowDollarDashRewardClaimWindow(std::vector<PlayerCurrency> currencies);
  // Differs from the reward methods on either side of it in its parameters by boxTier alone. The
  // tier is a plain int here, so its range is not checked by the type.
  Task<> ShowDollarDashGenericRewardWindow(std::vector<PlayerCurrency> currencies, int boxTier);
  Task<> ShowDollarDashRewardWindow(std::vector<PlayerCurrency> currencies);
  void ShowLOSpaRushInfoPopup();
  // Each ends once its window has opened; the caller that waits for the player awaits the window's closing.
  Task<> ShowLOSpaRushNoGiftBoxPrizePopoup(std::vector<PlayerCurrency> rewardDatas);
  // Returns void, so not even the opening can be awaited through it, as it can with the method
  // above. The rewards are containers here and plain currencies there, so the two lists are not
  // interchangeable.
  void ShowLOSpaRushGenericPrizePopup(std::vector<PlayerCurrencyContainer> rewardDatas);
  // The parameters are those of the generic form, so only the name at the call tells a grand prize
  // from a generic one.
  void ShowLOSpaRushGrandPrizePopup(std::vector<PlayerCurrencyContainer> rewardDatas);
  // The event spa's offer of its current tier; false when that tier has no window.
  bool ShowSpecialOfferTimeLimitedSpa();
  // (offers/open_offer_windows.cpp) Nothing opens over the level's pause menu.
  Task<> OpenSpecialOffersPopup(const std::vector<OfferViewData>& offerViewData);
  void OpenTieredOffersPopup(const TieredOfferViewData& offerViewData);
  // Ends once the window is filled; its opening goes on (offers/no_ads/ads_offer_window.cpp).
  Task<> OpenAdsOfferPopup(AdsOfferViewData viewData);
  // Opens nothing while the chain has no data (offers/chained_offer/chained_offer_popup.cpp).
  void ShowChainedOfferPopup();
  // What a store purchase of the chained offer gave, to be claimed.
  Task<> ShowChainedOfferPurchasePopup(std::vector<CurrencyDisplayData> rewards);
  // The premium-manager offers, in the look of a running sales theme
  // (offers/premium_managers/open_premium_manager_offers.cpp). The all-pack popup opens even when no offer of that
  // manager is found.
  void ShowPremiumManagerOfferAllPackPopup(int index, bool isTLS, int overrideWorldIndex, bool fromCollectionBook);
  // Hides the all-pack popup for a visit to the shop, and brings it back afterwards.
  void ReshowPremiumManagerOfferAllPackPopup(bool blackFriday, bool show);
  void ShowPremiumManagerOfferBundlePopup(const OfferViewData& offerBundle);
  // The bundle goes first and the pack second. Both are OfferViewData, so a swapped call compiles
  // without a warning. With one argument the overload above is chosen.
  void ShowPremiumManagerOfferBundlePopup(const OfferViewData& offerBundle, const OfferViewData& offerPack);
  void ShowPremiumManagerOfferPackPopup(const OfferViewData& offer, bool isTLS);
  // False when the manager's offer has no gems tier.
  bool ShowPremiumManagerOfferPopup(const SpecialOfferData& specialOfferData, bool isTLS);
  // (events/endless_level/open_endless_level_windows.cpp) Each sets its window up and opens it.
  void ShowEndlessLevelInfoPopup();
  // The actions are copied in, but what they capture by reference is not. The window may stay open
  // long after the calling function has returned, so a lambda passed here must not hold references
  // to that function's locals.
  Task<> ShowEndlessLevelPreLevelPopup(Action onPlayCallback, Action onCloseCallback);
  void ShowEndlessLevelTeaserPopup();
  // The rewards are deposited already; the task ends once the chest is shown.
  Task<> ShowEndlessLevelChestClaimPopup(std::vector<CurrencyDisplayData> currencies, int visualIndex);
  // No level offers the mini game in this build, so nothing opens its offer.
  void ShowMiniGameEntryPopup(int level) {}
  // (events/mini_game/open_mini_game_windows.cpp)
  void ShowMiniGameRewardPopup(std::vector<PlayerCurrencyContainer> rewardDatas);
  void ShowAdForGemsWindow();
  // (events/spa_pass/open_spa_pass_windows.cpp) Each sets its window up, then opens it without waiting.
  Task<> OpenSpaPassPopup();
  Task<> OpenSpaPassConfirmPopup(SpaPassConfirmViewData viewData);
  // Only a purchase of the spa pass itself opens the window.
  Task<> OpenSpaPassAcquired(std::string reasonSource);
  Task<> OpenSpaPassClaimRewardsPopup(std::vector<PlayerCurrencyContainer> rewards);
  // The action receives its ShopButtonData by value, so it works on a copy and cannot change the
  // caller's data through its parameter.
  Task<> OpenCardChestsPopup(ShopButtonData data, std::function<void(ShopButtonData)> action);
  // The chain of chest and collection windows starts here, and the windows end it.
  void OpenCardsClaimPopup(CollectionChestType type, const std::vector<CardDB>& cards);
  void OpenCollectionClaimPopup(const std::string& collectionKey, const std::vector<CurrencyDisplayData>& currencies);
  Task<> OpenInviteFriendsPopup();
  // Without the event the task ends at once.
  Task<> ShowLOSpaRushPopup(bool showIntro);
  // The win streak and its buff (events/win_streak/open_win_streak_windows.cpp).
  Task<> ShowLOWinStreakPopup(bool showIntro);
  Task<> ShowLOWinStreakMilestoneReachedPopup();
  void ShowLOWinStreakConfirmationPopup();
  void ShowLOWinStreakGrandPrizePopup(const std::vector<PlayerCurrencyContainer>& rewardDatas);
  // Takes the same list as the grand prize method, so the type gives no protection against calling
  // the wrong one of the two.
  void ShowLOWinStreakRegularPrizePopup(const std::vector<PlayerCurrencyContainer>& rewardDatas);
  void ShowLOWinStreakStartEndPopup(LOWinStreakPopupMode mode);
  void ShowLOWinStreakInfoPopup();
  // Without the event the task ends at once.
  Task<> ShowLOWinStreakBuffPopup(bool showIntro, bool showPlayButton);
  void ShowLOWinStreakBuffInfoPopup();
  // What a bought weekly sale gave (offers/scheduled_offers/scheduled_offer_purchase_popup.cpp).
  Task<> ShowScheduledOfferPurchasePopup(ScheduledOfferType scheduledOfferType,
                                         std::vector<CurrencyDisplayData> rewards);
  // The weekly sales (offers/scheduled_offers/open_scheduled_offers.cpp).
  void ShowScheduledOfferBuyOneGetTwoPopup();
  // None of the seven weekly sale methods takes an offer or a type. A caller that holds a
  // ScheduledOfferType has to choose among them itself; only the purchase popup above accepts the
  // type as an argument.
  void ShowScheduledOfferBoosterPackPopup();
  void ShowScheduledOfferFlashSalePopup();
  void ShowScheduledOfferProgressiveSalePopup();
  void ShowScheduledOfferUpSellPopup();
  void ShowScheduledOfferBuyAllPopup();
  void ShowScheduledOfferPopcornSalePopup();

  // Writing class inside the template argument also declares the name, in the enclosing namespace
  // and not inside UIRoot. That is why neither this class nor the windows below are in the list of
  // forward declarations at the top.
  Ref<class Canvas> canvas;
  Ref<class PauseMenuButton> pauseMenuButton;
  // Declared above the addressable windows on purpose of order: members are initialised from top
  // to bottom, so parent is already constructed when their initialisers use it. Moving it below
  // them would hand them an object that does not exist yet.
  Ref<SceneObject> parent;
  // A second scene object beside parent. The initialisers below all take parent, so a window that
  // belongs under this one has to be placed there by other code.
  Ref<SceneObject> tlsParent;
  // Three references to one window class, kept apart so that they can stand for different objects.
  // The type does not tell them apart, so check the member's name at each use.
  DirectReferenceUI<class TouchBlockerWindow> TouchBlocker, TouchBlockerPopup, TouchBlockerTutorial;
  DirectReferenceUI<class LocationLoaderWindow> LocationLoader;
  // The member has the name of its class and hides it inside UIRoot. From here on, plain
  // UIAnimationView means the member, and the type has to be written as class UIAnimationView. The
  // same goes for the other members below that are named like their classes.
  DirectReferenceUI<class UIAnimationView> UIAnimationView;
  DirectReferenceUI<class AlertUi> AlertUi;
  DirectReferenceUI<class LobbyAnimationView> LobbyAnimationView;
  DirectReferenceUI<class NoInternetWindow> NoInternetUI;
  DirectReferenceUI<class ForceUpdatePopup> ForceUpdateUI;
  // Names each of the thirteen members above and none of the addressable windows below, which get
  // their key and parent in code instead. A direct reference added above belongs in this list too.
  FIELDS(canvas, pauseMenuButton, parent, tlsParent, TouchBlocker, TouchBlockerPopup, TouchBlockerTutorial,
         LocationLoader, UIAnimationView, AlertUi, LobbyAnimationView, NoInternetUI, ForceUpdateUI)

  AddressableUI<class EnergyInfoUI> EnergyInfoUI{"EnergyInfo", parent};
  // The first argument is a string literal that the compiler cannot check. A misspelt key still
  // builds, so change the key together with whatever is stored under it.
  AddressableUI<class CardCollectionWindow> CardCollectionWindow{"CardCollectionWindow", parent};
  AddressableUI<class CardsClaimWindow> CardsClaimWindow{"CardsClaimWindow", parent};
  // The key equals the member's name here, not the class's, which has Card in it. A search for one
  // of the two does not find the other.
  AddressableUI<class SingleCardCollectionWindow> SingleCollectionWindow{"SingleCollectionWindow", parent};
  AddressableUI<class CardsChestWindow> CardsChestWindow{"CardsChestWindow", parent};
  AddressableUI<class WildCardInfoWindow> WildCardInfoUi{"WildCardInfoWindow", parent};
  // Keys follow no single rule: the class is SettingsUi, the member SettingsUI and the key
  // Settings, while for the shop the class and the key are both ShopWindow. Look a key up here
  // rather than deriving it from the type.
  AddressableUI<class SettingsUi> SettingsUI{"Settings", parent};
  AddressableUI<class ChooseLanguagePopup> ChooseLanguagePopup{"ChooseLanguagePopup", parent};
  AddressableUI<class UpgradeWindow> UpgradeUi{"UpgradeWindow", parent};
  AddressableUI<class SagaWorldMapWindow> SagaWorldMapWindow{"SagaWorldMapWindow", parent};
  AddressableUI<class PreLevelWindowAdapter> PreLevelAdapterUI{"PreLevelWindowAdapter", parent};
  AddressableUI<class BoosterInfoUI> BoosterInfoUI{"BoosterInfo", parent};
  AddressableUI<class ShopWindow> ShopUi{"ShopWindow", parent};
  AddressableUI<class SpaPassWindow> SpaPassPopup{"SpaPassWindow", parent};
  AddressableUI<class SpaPassConfirmWindow> SpaPassConfirmPopup{"SpaPassConfirmWindow", parent};
  AddressableUI<class SpaPassAcquiredWindow> SpaPassAcquired{"SpaPassAcquiredWindow", parent};
  AddressableUI<class SpaPassRewardClaimWindow> SpaPassRewardClaim{"SpaPassRewardClaimWindow", parent};
  AddressableUI<class CurrencyExchangeWindow> CurrencyExchangeUi{"CurrencyExchange", parent};
  AddressableUI<class PiggyWindow> PiggyMainWindow{"PiggyWindow", parent};
  AddressableUI<class PiggyUnlocked> PiggyUnlockedPopup{"PiggyUnlockedPopup", parent};
  AddressableUI<class PurchaseConfirmWindow> PurchaseConfirmationUi{"PurchaseConfirm", parent};
  AddressableUI<class PurchaseSuccessWindow> PurchaseSuccessUi{"PurchaseSuccess", parent};
  AddressableUI<class ChapterRewardWindow> ChapterRewardUi{"ChapterRewardWindow", parent};
  AddressableUI<class ChapterUnlockWindow> ChapterUnlockUi{"ChapterUnlockWindow", parent};
  AddressableUI<class RateUsWindow> RateUs{"RateUsWindow", parent};
  AddressableUI<class GetMoreBoostersWindow> GetMoreBoosters{"GetMoreBoosters", parent};
  AddressableUI<class ItemPartCompletedWindow> ItemPartCompletedUi{"ItemPartCompletedWindow", parent};
  AddressableUI<class SpecialOfferUi> SpecialOfferUi{"SpecialOfferWindow", parent};
  AddressableUI<class WinStreakInfoWindow> WinStreakInfo{"WinStreakInfo", parent};
  AddressableUI<class TieredOfferWindow> TieredOfferWindow{"TieredOfferWindow", parent};
  AddressableUI<class DailyCalendarWindow> DailyCalendarWindow{"DailyCalendarWindow", parent};
  // The same class as the member above under another key, so the two are separate windows with
  // separate state. The word class cannot be dropped here, because DailyCalendarWindow alone now
  // means the member above.
  AddressableUI<class DailyCalendarWindow> DailyShortCalendarWindow{"DailyShortCalendarWindow", parent};
  AddressableUI<class LotteryWheelWelcome> WheelWelcome{"WheelWelcome", parent};
  AddressableUI<class LotteryWheelWindow> LotteryWheel{"LotteryWheel", parent};
  AddressableUI<class AdForRewardWindow> AdForRewardWindow{"AdForReward", parent};
  AddressableUI<class GenericRewardWindow> GenericRewardWindow{"GenericRewardWindow", parent};
  AddressableUI<class SupportWindow> Support{"SupportWindow", parent};
  AddressableUI<class MapChestWindow> MapChestWindow{"MapChestWindow", parent};
  AddressableUI<class MapLevelDoneWindow> MapLevelDone{"MapLevelDoneWindow", parent};
  AddressableUI<class SagaMapChestClaim> MapChestClaim{"MapChestClaim", parent};
  AddressableUI<class CollectionCompletedWindow> CollectionClaimUi{"CollectionCompletedWindow", parent};
  AddressableUI<class SagaMapSpaLocationLocked> SpaLocationLocked{"MapSpaLocationLocked", parent};
  AddressableUI<class SagaMapSpaLocationClaim> SpaLocationClaim{"MapSpaLocationClaim", parent};
  AddressableUI<class UnlockNewMapWindow> UnlockNewMap{"UnlockNewMapWindow", parent};
  AddressableUI<class PreViewNewMapWindow> PreViewNewMap{"PreViewNewMapWindow", parent};
  AddressableUI<class TeamsMainView> Teams{"TeamsWindow", parent};
  AddressableUI<class BingoWindow> Bingo{"BingoWindow", parent};
  AddressableUI<class BingoInfoWindow> BingoInfo{"BingoInfoWindow", parent};
  // Some windows take a third string. Here it is shared with SpaRushTeaser, while the other spa
  // rush windows go without it, so it does not follow from the feature a window belongs to.
  AddressableUI<class SpaRushPopup> LOSpaRushPopup{"SpaRushPopup", parent, "lo_customer_frenzy"};
  // Easily confused with LOSpaRushRewardPopup below, whose key is SpaRushRewardWindow. The classes
  // differ, so a mix-up of the members shows at compile time, but a mix-up of the keys does not.
  AddressableUI<class SpaRushRewardClaimWindow> SpaRushRewardClaimWindow{"SpaRushRewardClaimWindow", parent};
  AddressableUI<class SpaRushTeaserWindow> SpaRushTeaser{"SpaRushTeaser", parent, "lo_customer_frenzy"};
  AddressableUI<class LOSpaRushGenericRewardPopup> LOSpaRushGenericRewardPopup{"SpaRushGenericRewardWindow", parent};
  AddressableUI<class LOSpaRushRewardPopup> LOSpaRushRewardPopup{"SpaRushRewardWindow", parent};
  AddressableUI<class LOSpaRushInfoPopup> LOSpaRushInfoPopup{"SpaRushInfoPopup", parent};
  // The member says NoAds, the class and the key AdsOffer, and the method that goes with it is
  // OpenAdsOfferPopup. Search for all of them when you change this window.
  AddressableUI<class AdsOfferWindow> NoAdsOfferUi{"AdsOfferWindow", parent};
  AddressableUI<class SpaInfographicWindow> SpaInfographicWindow{"SpaInfographicWindow", parent};
  AddressableUI<class InviteFriendsWindow> InviteFriendsUi{"InviteFriendsWindow", parent};
  AddressableUI<class AboutToLoseWindow> AboutToLose{"AboutToLose", parent};
  AddressableUI<class LevelIntroUI> LevelIntroUI{"LevelIntro", parent};
  AddressableUI<class LevelRewardWindow> LevelRewardWindow{"LevelRewardWindow", parent};
  AddressableUI<class LocationCompleteUI> LocationComplete{"LocationComplete", parent};
  AddressableUI<class MoreCustomersSpecialOffer> MoreCustomersSpecialOffer{"MoreCustomersSpecialOffer", parent};
  AddressableUI<class NearMissWindow> NearMiss{"NearMiss", parent};
  AddressableUI<class OutOfHelperWindow> OutOfHelpersUi{"OutOfHelperWindow", parent};
  // OpenGenericPopup above writes its return type as class GenericPopup for the same reason as
  // here: the plain name is this member throughout the class.
  AddressableUI<class GenericPopup> GenericPopup{"GenericPopup", parent};
  AddressableUI<class LoadDataPopup> LoadDataPopup{"LoadDataPopup", parent};
  AddressableUI<class SpecialOfferManagerPopup> specialOfferManagerPopup{"SpecialOffer_ManagerNonPack", parent};
  // Shares its class with specialOfferManagerPackBlackFridayPopup further down. A change to the
  // class reaches both windows, a change to this key only one.
  AddressableUI<class SpecialOfferManagerPackPopup> specialOfferManagerPackPopup{"SpecialOffer_ManagerPack", parent};
  // The dollar dash popup and its three reward windows carry the same third string. The teaser and
  // the info popup do not.
  AddressableUI<class DollarDashPopup> dollarDashPopup{"DollarDashPopup", parent, "lo_cash_frenzy"};
  AddressableUI<class DollarDashTeaserPopup> dollarDashTeaserPopup{"DollarDashTeaserPopup", parent};
  AddressableUI<class DollarDashInfoPopup> dollarDashInfoPopup{"DollarDashInfoPopup", parent};
  AddressableUI<class DollarDashRewardClaimWindow> dollarDashRewardClaimWindow{"DollarDashRewardClaimWindow", parent,
                                                                               "lo_cash_frenzy"};
  // The keys of the three reward windows differ only in the word before Window: RewardClaim,
  // GenericReward and Reward. Compare the whole string when you edit one.
  AddressableUI<class DollarDashGenericRewardPopup> dollarDashGenericRewardPopup{"DollarDashGenericRewardWindow",
                                                                                 parent, "lo_cash_frenzy"};
  AddressableUI<class DollarDashRewardPopup> dollarDashRewardPopup{"DollarDashRewardWindow", parent, "lo_cash_frenzy"};
  AddressableUI<class ChainedOfferPopup> chainedOfferPopup{"ChainedOfferPopup", parent};
  AddressableUI<class ChainedOfferPurchasePopup> chainedOfferPurchasePopup{"ChainedOfferPurchase", parent};
  // The key says ComboPack where the class and the member say Bundle. Its Black Friday counterpart
  // keeps the same wording.
  AddressableUI<class SpecialOfferManagerBundlePopup> specialOfferManagerBundlePopup{"SpecialOffer_ManagerComboPack",
                                                                                     parent};
  AddressableUI<class ManagerObtainedPopup> managerObtainedPopup{"ManagerObtainedPopup", parent};
  // The key calls it a teaser, while the window covers both the start and the end, as
  // LOWinStreakPopupMode selects.
  AddressableUI<class LOWinStreakStartEndPopup> loWinStreakStartEndPopup{"WinStreakTeaserPopup", parent};
  AddressableUI<class LOWinStreakInfoPopup> loWinStreakInfoPopup{"WinStreakInfoPopup", parent};
  AddressableUI<class LOWinStreakPopup> loWinStreakPopup{"WinStreakPopup", parent, "lo_win_streak"};
  // The key shares little with the class: a search for Milestone finds the member, one for
  // ChooseReward only the key.
  AddressableUI<class LOWinStreakMilestoneReachedPopup> loWinStreakMilestoneReachedPopup{"WinStreakChooseRewardPopup",
                                                                                         parent, "lo_win_streak"};
  AddressableUI<class LOWinStreakConfirmationPopup> lowWinStreakConfirmationPopup{"WinStreakConfirmationPopup", parent,
                                                                                  "lo_win_streak"};
  // The grand prize has the plain key WinStreakRewardWindow, and the regular prize below has the
  // one with Generic in it.
  AddressableUI<class LOWinStreakGrandPrizePopup> loWinStreakGrandPrizePopup{"WinStreakRewardWindow", parent,
                                                                             "lo_win_streak"};
  AddressableUI<class LOWinStreakRegularPrizePopup> loWinStreakRegularPrizePopup{"WinStreakGenericRewardWindow", parent,
                                                                                 "lo_win_streak"};
  AddressableUI<class PiggyBankInfoPopup> piggyBankInfoPopup{"PiggyBankInfoPopup", parent};
  // The third string is the buff's own, not the lo_win_streak of the windows above.
  // InGameBuffPopup uses it too, but the buff's info popup has none.
  AddressableUI<class LOWinStreakBuffPopup> loWinStreakBuffPopup{"LOWinStreakBuffPopup", parent, "lo_win_streak_buff"};
  AddressableUI<class LOWinStreakBuffInfoPopup> LOWinStreakBuffInfoPopup{"LOWinStreakBuffInfoPopup", parent};
  AddressableUI<class InGameBuffPopup> LOWinStreakBuffInGameBuffPopup{"InGameBuffPopup", parent, "lo_win_streak_buff"};
  AddressableUI<class ScheduledOfferBuyOneGetTwoPopup> scheduledOfferBuyOneGetTwoPopup{
      "ScheduledOfferBuyOneGetTwoPopup", parent};
  AddressableUI<class ScheduledOfferBoosterPackPopup> scheduledOfferBoosterPackPopup{"ScheduledOfferBoosterPackPopup",
                                                                                     parent};
  AddressableUI<class ScheduledOfferFlashSalePopup> scheduledOfferFlashSalePopup{"ScheduledOfferFlashSalePopup",
                                                                                 parent};
  AddressableUI<class ScheduledOfferProgressiveSalePopup> scheduledOfferProgressiveSalePopup{
      "ScheduledOfferProgressiveSalePopup", parent};
  AddressableUI<class ScheduledOfferUpSellPopup> scheduledOfferUpSellPopup{"ScheduledOfferUpSellPopup", parent};
  AddressableUI<class ScheduledOfferBuyAllPopup> scheduledOfferBuyAllPopup{"ScheduledOfferBuyAllPopup", parent};
  AddressableUI<class ScheduledOfferPopcornSalePopup> scheduledOfferPopcornSalePopup{"ScheduledOfferPopcornSalePopup",
                                                                                     parent};
  // One window serves the purchases of the weekly sales, so ShowScheduledOfferPurchasePopup needs
  // the sale's type as well as the rewards.
  AddressableUI<class ScheduledOfferPurchasePopup> scheduledOfferPurchasePopup{"ScheduledOfferPurchase", parent};
  AddressableUI<class NewStarterOfferPopup> NewStarterOfferPopup{"NewStarterOfferPopup", parent};
  // The only home decoration window here that is given a third string.
  AddressableUI<class HomeDecorShopPopup> homeDecorShopPopup{"HomeDecorShopPopup", parent, "hd_ui"};
  AddressableUI<class HomeDecorGetDecorationPopup> homeDecorGetDecorationPopup{"HomeDecorGetDecorationPopup", parent};
  AddressableUI<class TimeLimitedSpaIntroPopup> timeLimitedSpaIntroPopup{"TimeLimitedSpaIntroPopup", parent};
  // A window apart from PreLevelAdapterUI and endlessLevelPreLevelPopup. The three have different
  // classes, so code written for one does not accept another.
  AddressableUI<class TimeLimitedSpaPreLevelPopup> timeLimitedSpaPreLevelPopup{"TimeLimitedSpaPreLevelPopup", parent};
  AddressableUI<class TimeLimitedSpaInfoPopup> timeLimitedSpaInfoPopup{"TimeLimitedSpaInfoPopup", parent};
  AddressableUI<class TimeLimitedSpaOutOfTimePopup> timeLimitedSpaOutOfTimePopup{"TimeLimitedSpaOutOfTimePopup",
                                                                                 parent};
  AddressableUI<class TimeLimitedSpaRetryPopup> timeLimitedSpaRetryPopup{"TimeLimitedSpaRetryPopup", parent};
  AddressableUI<class TimeLimitedSpaDailyIncomePopup> timeLimitedSpaDailyIncomePopup{"TimeLimitedSpaDailyIncomePopup",
                                                                                     parent};
  AddressableUI<class TimeLimitedSpaConversionClaimPopup> timeLimitedSpaConversionClaimPopup{
      "TimeLimitedSpaConversionClaimPopup", parent};
  AddressableUI<class GemsPackSinglePopup> gemsPackSinglePopup{"GemsPackSinglePopup", parent};
  AddressableUI<class EndLevelPopup> endLevelPopup{"EndLevelPopup", parent};
  AddressableUI<class ForceQuitPopup> forceQuitPopup{"ForceQuitPopup", parent};
  AddressableUI<class CompensationPopup> compensationPopup{"CompensationPopup", parent};
  AddressableUI<class HomeDecorUnlockPopup> homeDecorUnlockPopup{"HomeDecorUnlockPopup", parent};
  AddressableUI<class HomeDecorRoomCompletedPopup> homeDecorRoomCompletedPopup{"HomeDecorRoomCompletedPopup", parent};
  AddressableUI<class HomeDecorRoomSelectionPopup> homeDecorRoomSelectionPopup{"HomeDecorRoomSelectionPopup", parent};
  AddressableUI<class HomeDecorInfoPopup> homeDecorInfoPopup{"HomeDecorInfoPopup", parent};
  AddressableUI<class MiniGameRewardPopup> miniGameRewardPopup{"MiniGameRewardWindow", parent};
  // ShowMiniGameEntryPopup has an empty body, so calling it leaves this window untouched.
  AddressableUI<class MiniGameEntryPopup> miniGameEntryPopup{"MiniGamePopup", parent, "mg_ui"};
  AddressableUI<class SpecialOfferManagerAllPackPopup> specialOfferManagerAllPackPopup{"SpecialOffer_ManagerAllPack",
                                                                                       parent};
  AddressableUI<class AdForGemsWindow> adForGemsWindow{"AdForGems", parent};
  // Three windows of one class, told apart by the number at the end of the key. A tier without
  // such a window is the case in which ShowSpecialOfferTimeLimitedSpa returns false, so a new tier
  // needs a member here as well as its handling there.
  AddressableUI<class SpecialOfferTimeLimitedSpaPopup> tlsOfferPopup1{"SpecialOffer_TLS_1", parent};
  AddressableUI<class SpecialOfferTimeLimitedSpaPopup> tlsOfferPopup2{"SpecialOffer_TLS_2", parent};
  AddressableUI<class SpecialOfferTimeLimitedSpaPopup> tlsOfferPopup3{"SpecialOffer_TLS_3", parent};
  AddressableUI<class WhatsNewPopup> whatsNewPopup{"WhatsNewPopup", parent};
  AddressableUI<class UpgradeToolDescriptionPopup> upgradeToolDescriptionPopup{"UpgradeToolDescriptionPopup", parent};
  AddressableUI<class CollectionBookPopup> collectionBookPopup{"CollectionBookPopup", parent, "collection_book"};
  AddressableUI<class CollectionBookVIPInfoPopup> collectionBookVIPInfoPopup{"VipInfoPopup", parent, "collection_book"};
  // The key speaks of a customer, the class of a regular. All three collection book windows with
  // the third string collection_book are declared together here.
  AddressableUI<class CollectionBookRegularDetailPopup> collectionBookRegularDetailPopup{"CustomerDetailPopup", parent,
                                                                                         "collection_book"};
  AddressableUI<class VIPUnlockedPopup> vipUnlockedPopup{"VIPUnlockedPopup", parent};
  AddressableUI<class SpaRankPopup> spaRankPopup{"SpaRankPopup", parent};
  AddressableUI<class SpaRankInfoPopup> spaRankInfoPopup{"SpaRankInfoPopup", parent};
  AddressableUI<class EndlessLevelPreLevelPopup> endlessLevelPreLevelPopup{"EndlessLevelPreLevelPopup", parent};
  AddressableUI<class EndlessLevelInfoPopup> endlessLevelInfoPopup{"EndlessLevelInfoPopup", parent};
  AddressableUI<class EndlessLevelTeaserPopup> endlessLevelTeaserPopup{"EndlessLevelTeaserPopup", parent};
  // The key is the class's name, and only the member adds Popup to it.
  AddressableUI<class EndlessLevelChestClaim> endlessLevelChestClaimPopup{"EndlessLevelChestClaim", parent};
  AddressableUI<class SmartUpgradeConfirmPopup> smartUpgradeConfirmPopup{"SmartUpgradeConfirmPopup", parent};
  // This and the next two members are the themed twins of the pack, bundle and all-pack popups.
  // Each reuses the class of its plain twin, so the type does not show which look is meant; code
  // that hides one and shows it again must pick the same twin both times.
  AddressableUI<class SpecialOfferManagerPackPopup> specialOfferManagerPackBlackFridayPopup{
      "SpecialOffer_ManagerPack_BlackFriday", parent};
  AddressableUI<class SpecialOfferManagerBundlePopup> specialOfferManagerBundleBlackFridayPopup{
      "SpecialOffer_ManagerComboPack_BlackFriday", parent};
  // The blackFriday flag of ReshowPremiumManagerOfferAllPackPopup tells this window from its plain
  // twin. Passing the other value would leave the hidden one hidden.
  AddressableUI<class SpecialOfferManagerAllPackPopup> specialOfferManagerAllPackBlackFridayPopup{
      "SpecialOffer_ManagerAllPack_BlackFriday", parent};
  // Members are destroyed in reverse order, so this one goes first, and parent outlives every
  // window that was given it.
  AddressableUI<class AdBreakPopup> adBreakPopup{"AdBreakPopup", parent};
};
