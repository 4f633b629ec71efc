// Keeps everything drawn above the stations: timers, highlights, icons, queue markers and the popups of a checkout.
#pragma once

#include "engine/scene/component.h"

class AnimationPlayer;
class AssistTimerUI;
class IAssistantInfo;
class AssistantThoughtBubble;
class ComboUI;
class Customer;
class CustomerStation;
class CustomerStatusUI;
class IncomeAnimationView;
class ItemStation;
class MultiClickStationHelper;
class Sprite;
class Station;
class StationComboAnimationView;
class StationCustomerItemProp;
class StationHighlightUI;
class StationIconUI;
class StationTimerUI;
class VIPBuffUI;
enum class ItemType : int32_t;
enum class CustomerStatusEffectType : int32_t;

// Owns the pools and the lists of widgets in use, and a timer or highlight moves between the two.
// Prefabs and parents come in through FIELDS and are used unchecked, so they must be set before
// the first station registers.
class StationPresentationFactory : public Component {
 public:
  void OnStationRegistered(Ref<Station> station);
  void OnLocationLoaded();
  // Also empties iconSpriteList, which fills again as the next level's stations register.
  void OnLevelEnded();
  // A disabled icon is hidden, not removed. The offset counts only in the first call for a
  // station; later calls leave the icon where it stands.
  void OnSetStationIcon(Ref<Station> station, bool enable, const std::string& iconName, Vec3 offset);
  // Points out the stations to visit for the item, those of its ingredients first.
  void OnItemRequestFailed(ItemType type);
  void CheckMultiStations();

  // --- Work
  void StartStationQueueUI(Ref<Station> station, Ref<IAssistantInfo> assistant);
  // Takes the assistant's oldest marker, whichever station it stands at; with none left it does
  // nothing.
  void RemoveStationQueueUI(Ref<IAssistantInfo> assistant);
  // The declared type of the argument picks the overload: a customer station passed as a plain
  // Station& loses its timer transform and offset and is marked at the target itself.
  void CreateAssistTimer(Ref<SceneObject> target, float duration, CustomerStation& station);
  void CreateAssistTimer(Ref<SceneObject> target, float duration, Station& station);
  void UpdateAssistTimerDuration(Ref<CustomerStation> station, float duration);
  void OnAssistTimerUIDestroy(Ref<Station> station);

  // --- Popups
  Task<> StartStationIncomeUI(Ref<CustomerStation> station, int cashEarned, int tipEarned, bool incomeBoosted,
                              bool happinessEarned);
  // Shows nothing for a null station or a count below 1.
  Task<> StartStationComboUI(Ref<Station> station, int count);
  // How long a checkout's or a combo's popup holds its task: seconds of unpaused play.
  static Task<> UpdateStationIncomeUI(float duration);
  static Task<> UpdateStationComboUI(float duration);
  // Replaces a combo that is still showing. The station may be null only if the player serves as
  // the anchor.
  void OnComboIncomeCollected(Ref<Station> station, int comboAmount, int income, int sagaMapId);
  void ShowVipBuffUi(Ref<Customer> customer, CustomerStatusEffectType type);

  Vec2 GetStationTimerPositionInverseTransformPoint(Ref<Station> station) const;
  // On the canvas.
  Vec3 GetVipBuffUiPosition() const;

  // Split by look. A timer joins the boosted list if the station booster was active when its
  // station registered, and stays there until the level ends.
  std::vector<Ref<StationTimerUI>> stationTimers, boostedStationTimers;
  std::vector<Ref<StationHighlightUI>> stationHighlights;
  std::vector<Ref<Sprite>> iconSpriteList;  // Of the level's stations; an undecided customer goes through them.
  // These add and remove themselves.
  std::vector<Ref<StationCustomerItemProp>> stationCustomerItemProps;
  // Entries may be empty, so test each one before use.
  std::vector<Ref<MultiClickStationHelper>> multiClickStationHelpers;
  std::vector<Ref<IncomeAnimationView>> incomeAnimationViews;
  std::vector<Ref<StationComboAnimationView>> comboAnimationViews;

  // The timers of both looks.
  std::vector<Ref<StationTimerUI>> AllTimers() const;

  Ref<AssistantThoughtBubble> assistantThoughtBubble;
  Ref<SceneObject> stationQueuePrefab;
  // The two looks have separate prefabs and therefore separate pools.
  Ref<StationTimerUI> stationTimerPrefab, stationBoostedTimerPrefab;
  Ref<StationIconUI> stationIconPrefab;
  Ref<StationHighlightUI> stationHighlightPrefab;
  Ref<AssistTimerUI> assistTimerPrefab, assistBoostedTimerPrefab;
  Ref<IncomeAnimationView> stationIncomePrefab, tipPrefab;
  Ref<StationComboAnimationView> stationComboPrefab;
  Ref<AnimationPlayer> happinessPrefab;
  Ref<ComboUI> comboPrefab;
  Ref<VIPBuffUI> vipBuffUiPrefab;
  Ref<CustomerStatusUI> customerStatusUiPrefab;
  Ref<SceneObject> highlightParent, stationIconParent, customerStatusUiContainer, popupParent;
  // In seconds. The tip waits for the cash popup's fade and then the delay: with these values it
  // starts 1 + 0.5 = 1.5 seconds after the cash.
  float stationIncomeFadeDuration = 1, stationComboFadeDuration = 1, tipDelay = 0.5f;
  FIELDS(assistantThoughtBubble, stationQueuePrefab, stationTimerPrefab, stationBoostedTimerPrefab, stationIconPrefab,
         stationHighlightPrefab, assistTimerPrefab, assistBoostedTimerPrefab, stationIncomePrefab, tipPrefab,
         stationComboPrefab, happinessPrefab, comboPrefab, vipBuffUiPrefab, customerStatusUiPrefab, highlightParent,
         stationIconParent, customerStatusUiContainer, popupParent, stationIncomeFadeDuration, stationComboFadeDuration,
         tipDelay)

 private:
  void OnUpdate() override;
  // Despite its name it always takes a timer into use: calling it twice for a station gives that
  // station two.
  Ref<StationTimerUI> GetStationTimer(const Ref<Station>& station, Vec3 worldPosition, const std::string& spriteKey,
                                      bool additional = false);
  void RegisterCustomerStation(const Ref<CustomerStation>& station);
  void RegisterItemStation(const Ref<ItemStation>& station);
  void AddHighlights(const Ref<Station>& station);
  void AddAssistTimer(Station& station, Vec3 worldPosition, float duration);
  Task<> ShowRequiredItems(std::vector<ItemType> items);
  Task<> ShowHappiness(Vec3 worldPosition);
  // The popup appears during the call; the task is only the time to wait before the next one.
  Task<> ShowIncome(Ref<IncomeAnimationView> prefab, Vec3 worldPosition, int amount, bool boosted, int sagaMapId,
                    bool toTheLeft);
  // Each call counts as a popup shown and moves the stack on, so call it once per popup.
  Vec2 NextIncomeOffset();
  bool RegisterLineRunsRight() const;
  // What a player reads on the screen now: timers, markers, customers' bubbles, popups and the HUD, in pixels.
  std::vector<Rect> ReadableRects() const;
  void MoveClearOfWhatIsRead(const Ref<SceneObject>& popup);

  // Switched off and waiting for reuse. They keep their old station until SetUp attaches another.
  std::vector<Ref<StationTimerUI>> availableTimers, availableBoostedTimers;
  std::vector<Ref<StationHighlightUI>> availableStationHighlights;
  // At most one per station, as OnSetStationIcon searches here before it clones.
  std::vector<Ref<StationIconUI>> stationIcons;
  std::vector<Ref<AssistTimerUI>> assistTimerUis;
  // Both running and idle effects; an inactive object means idle.
  std::vector<Ref<AnimationPlayer>> happinessParticles;
  std::vector<Ref<CustomerStatusUI>> customerStatusUis;
  Ref<ComboUI> comboInstance;
  // Null in a location without a VIP stage and between levels.
  Ref<VIPBuffUI> vipBuffUi;
  // So far back that the first popup never counts as following another.
  double lastIncomeShownAt = -1e9;
  int incomeStack = 0;  // Steps below the first of a close run of popups.
};
