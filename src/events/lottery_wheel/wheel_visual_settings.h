// How the lottery wheel looks and moves: each rarity's slice, and the timing and easing of every step of a spin. The
// values come with the window's template.
#pragma once

#include "data/db/event_rows.h"
#include "engine/core/math.h"
#include "engine/motion/ease.h"

struct SliceRaritySetting {
  WheelRarity Rarity = WheelRarity::Common;
  ::Color Color;
  bool UniqueBg = false;  // The rarity has a slice picture of its own, which keeps its colours.
  FIELDS(Rarity, Color, UniqueBg)
};

struct WheelVisualSettings {
  std::vector<SliceRaritySetting> SliceRaritySettings;
  int32_t WheelSpinAmount = 5;  // Full turns added to a spin.
  float WheelSpinDuration = 5;
  Ease WheelSpinEase = Ease::OutCubic;
  int32_t NearMissChance = 20;  // Per cent, for a spin that no script decides.
  Ease NearMissEase = Ease::OutQuart;
  float AfterSpinDelayTime = 0.4f;
  float SliceFillTweenDuration = 0.35f;
  Ease SliceFillEase = Ease::OutQuad;
  float RewardMoveDuration = 0.5f;
  float AfterRewardMoveDelay = 0.4f;
  float RewardDisappearDuration = 0.5f;
  float LotteryBoxClaimTimeout = 0;
  float AfterClaimDuration = 0.3f;
  float SliceDisappearTweenDuration = 0.3f;
  Ease SliceDisappearEase = Ease::InQuad;
  float FillDuration = 0.6f;
  Ease FillEase = Ease::OutQuad;
  float GuaranteedBoxTime = 0;
  float BoxMoveDelay = 0.3f;
  Ease BoxMoveEase = Ease::InOutQuad;
  FIELDS(SliceRaritySettings, WheelSpinAmount, WheelSpinDuration, WheelSpinEase, NearMissChance, NearMissEase,
         AfterSpinDelayTime, SliceFillTweenDuration, SliceFillEase, RewardMoveDuration, AfterRewardMoveDelay,
         RewardDisappearDuration, LotteryBoxClaimTimeout, AfterClaimDuration, SliceDisappearTweenDuration,
         SliceDisappearEase, FillDuration, FillEase, GuaranteedBoxTime, BoxMoveDelay, BoxMoveEase)

  // The first setting of that rarity, else the first of all.
  SliceRaritySetting GetRaritySettingOrFirst(WheelRarity rarity) const {
    for (const SliceRaritySetting& setting : SliceRaritySettings) {
      if (setting.Rarity == rarity) return setting;
    }
    return SliceRaritySettings.empty() ? SliceRaritySetting{} : SliceRaritySettings.front();
  }
};
