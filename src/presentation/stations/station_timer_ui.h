// The ring and icon above a station: how far its work has come, and how many items are ready.
#pragma once

#include "presentation/stations/station_widget.h"

class Animator;
class CustomerStation;
class IStatusEffect;
class Image;
class ItemStation;
class Station;
class Text;
class UIAssetsGatherer;
// Naming the underlying type makes an enumeration complete enough to pass by value, so the header
// needs no include for it. The definition must also name int32_t, or it will not compile.
enum class ItemType : int32_t;
enum class StationType : int32_t;
enum class StationClickPurpose : int32_t;

// Builds on the base's link to one station, whose checks can match a broadcast to this timer. The
// SetVisibility that takes a StationType would hide the base's version with one argument, so the
// using-declaration keeps both callable: SetVisibility(false) changes this widget directly, while
// SetVisibility(false, type) goes to the overload for broadcasts.
class StationTimerUI : public StationWidget {
 public:
  // An additional timer shows the making of the next item, beside the stock on the main one.
  void SetUp(Vec3 worldPosition, Ref<Station> owner, bool additional);
  void DoUpdate();
  void UpdateTimer(float ratio);
  // Compares references rather than station types, so a second station of the same type does not
  // match.
  bool IsCorrectStationTimerUI(const Ref<Station>& other) const { return IsCorrectStation(other); }

  using StationWidget::SetVisibility;
  void SetItemSprite(const std::string& spriteKey);
  void ToggleStationItemImage(bool isEnabled);
  void ToggleReadyOutlineColor(bool isReady, bool setTimer);
  void UpdateItemCountVisuals(int count, int maxCount);

  // --- Told to every timer; each ignores what is about another station
  void SetVisibility(bool isVisible, StationType stationType);
  void ToggleStationItemImageOff(StationType stationType, bool showOff);
  void OnItemReady(Ref<ItemStation> itemStation);
  void OnItemCollected(Ref<ItemStation> itemStation);
  void OnItemRequestFailed(ItemType requiredItem, bool multipleItems, int itemOrder, StationClickPurpose clickPurpose);
  void OnInteractionRequestFailed(StationType stationType, bool multipleItems, int itemOrder,
                                  StationClickPurpose clickPurpose);
  void TryToAnimateHighlight(StationType stationType);
  void ShowSmellyWarning(bool flag);
  void OnStationEffectChanged(Ref<Station> sourceStation, StationType affectedStationType,
                              Ref<IStatusEffect> statusEffect, bool active);
  void OnStationTimerUIDestroy(Ref<CustomerStation> customerStation);
  Task<> TryToAnimateBounce();

 private:
  void FollowService(Ref<CustomerStation> seat);
  void FollowProduction(Ref<ItemStation> maker);
  void ShowStock(Ref<ItemStation> maker, bool isReady);
  bool IsActivationStation(StationType type) const;
  std::string StationName() const;

  // Only the ready colour has a default here, an opaque green.
  Color outlineColorNotReady, outlineColorReady{0, 1, 0, 1};
  Ref<Image> outlineImage, stationTimerImage, stationItemImage;
  Ref<Text> stationItemCountText;
  Ref<SceneObject> stationItemCountPanel, boostEffect, smellyWarning;
  Ref<Animator> animator;
  OptionalRef<UIAssetsGatherer> uiAssetGatherer;
  // Names the members of this class only; station and canvasGroup are in the base's own list. The
  // three members below stay out of it and start from their initializers.
  FIELDS(outlineColorNotReady, outlineColorReady, outlineImage, stationTimerImage, stationItemImage,
         stationItemCountText, stationItemCountPanel, boostEffect, smellyWarning, animator, uiAssetGatherer)

  std::string iconKey;
  bool additionalIcon = false;
  float lastRatio = 0;
};
