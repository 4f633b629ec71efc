// A counter that makes hand items, by itself or with an assistant's help, and keeps them until they are picked up.
#pragma once

#include "simulation/stations/appliance_station.h"
#include "simulation/stations/speed_bonus_display.h"
#include "simulation/stations/station_click_purpose.h"

class StationItemView;
class ToddlerBalloon;
struct LevelInfoData;

class ItemStation : public ApplianceStation, public SpeedBonusDisplay {
 public:
  OptionalRef<ParticleSystem> vfxParticleSystem;  // Plays when the last item is taken.
  OptionalRef<SceneObject> itemBeingMadeObject;
  OptionalRef<SceneObject> itemReadyWaitingForCollectObject;
  OptionalRef<SceneObject> stationItemSpawn;
  OptionalRef<SceneObject> interactionPosition;
  OptionalRef<SceneObject> pickUpPosition;
  OptionalRef<SceneObject> interactionQueuePosition;
  OptionalRef<SceneObject> pickUpQueuePosition;
  OptionalRef<SceneObject> additionalIconTransform;
  OptionalRef<SceneObject> StationHighlightCenter;
  OptionalRef<StationItemView> stationItemView;
  FIELDS(vfxParticleSystem, itemBeingMadeObject, itemReadyWaitingForCollectObject, stationItemSpawn,
         interactionPosition, pickUpPosition, interactionQueuePosition, pickUpQueuePosition, bonusSpeedParticles,
         bonusSpeedWinStreak, additionalIconTransform, StationHighlightCenter, stationItemView)

  int ItemsProduced = 0;
  bool boosted = false;  // By the win streak.

  // The type's info; null when it is not an item station's.
  Ref<IItemStationInfo> Station() const { return Info().As<IItemStationInfo>(); }
  bool AutoTakeItem() const;
  bool ContinuousItemMaking() const;
  ItemType ProducedItemType() const;
  bool ProducesItem(ItemType itemType) const;
  int MaxItems() const { return UpgradeInfo().ItemMaxCount; }
  bool IsAtMaxItems() const { return ItemsProduced >= MaxItems(); }
  // How far the current item is; negative before it starts.
  float Ratio() const;
  bool IsItemBeingMade() const;

  bool HaveAdditionalIcon() const { return bool(additionalIconTransform); }
  Vec3 AdditionalIconPosition() const;
  std::string StationIconKey() const;
  Vec3 GetQueuePosition(Ref<IAssistantInfo> assistantInfo) const override;
  Vec3 GetInteractionPosition(Ref<Assistant> assistant) const override;

  // An assistant starts an item.
  bool SetItemStartTime();
  // The item stays on the counter until FinalizeGetItem, since the hands may be full.
  std::optional<ItemType> TryGetItem();
  void FinalizeGetItem();
  void ForceSpawnItem();

  void SpawnStationItemView(const LevelInfoData& levelInfo);
  void OnGameStarted() override;
  void PauseGame(bool paused);
  void OnItemRequestFailed(ItemType requiredItem, bool multipleItems, int itemOrder, StationClickPurpose clickPurpose);

 protected:
  void OnStart() override;
  void OnUpdate() override;
  // The next item starts after the delay, if the counter was too full to make one.
  void RemoveTopItem(float restartDelay);
  void CacheBalloonLook() const;

 private:
  void EndBuffWhenOver();
  void SpawnItem();
  void SetStationMultipleItemSpawn(int index, bool active);
  void ShowItemsWaiting(bool waiting);
  void RefreshAnimationState();
  Ref<ToddlerBalloon> DisplayedBalloon() const;
  Ref<SceneObject> AnchorFor(const Ref<IAssistantInfo>& kind, const Ref<SceneObject>& pickUp,
                             const Ref<SceneObject>& making) const;

  bool itemBeingMade = false;  // By an assistant.
  float itemStartTime = std::numeric_limits<float>::max();
  float defaultProductionDuration = 0;  // Before the win streak's buff.
  float initialProductionDuration = 0;  // With it, before the customers' bonuses.
  float itemProductionDuration = 0;
};
