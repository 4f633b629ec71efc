// The pages that tell a player what giving up the level would cost. Each reads its figures whenever it appears.
#pragma once

#include "engine/scene/component.h"

class Image;
class SpaRankMedal;
class Text;

class AboutToLosePage : public Component {
 protected:
  void Describe(std::string_view copyKey);

 private:
  Ref<Text> description;
  FIELDS(description)
};

class AboutToLoseCurrencies : public AboutToLosePage {
 public:
  static bool CanShow();

 private:
  void OnEnabled() override;

  Ref<SceneObject> spaRushRoot, spaPointsRoot, energyRoot;
  Ref<Text> spaRushText, spaPointsText, energyText;
  FIELDS(spaRushRoot, spaPointsRoot, energyRoot, spaRushText, spaPointsText, energyText)
};

// A page with one figure.
class AboutToLoseAmount : public AboutToLosePage {
 protected:
  void Show(std::string_view copyKey, const std::string& amount);

 private:
  Ref<Text> amountText;
  FIELDS(amountText)
};

class AboutToLoseEnergy : public AboutToLoseAmount {
  void OnEnabled() override;
};

class AboutToLoseMoney : public AboutToLoseAmount {
 public:
  static bool CanShow() { return false; }

 private:
  void OnEnabled() override;
};

class AboutToLoseSpaPoints : public AboutToLoseAmount {
 public:
  static bool CanShow();

 private:
  void OnEnabled() override;
};

class AboutToLoseSpaRushPoints : public AboutToLoseAmount {
 public:
  static bool CanShow();

 private:
  void OnEnabled() override;
};

class AboutToLoseProgress : public AboutToLosePage {
 public:
  static bool CanShow();

 private:
  void OnEnabled() override;

  // The shocked heroine, shown only where her picture is found: the event spa's window has her sighing in its own
  // block already, and its pictures have none of her shocked.
  Ref<Image> imgTalvenia;
  FIELDS(imgTalvenia)
};

class AboutToLoseSpaRank : public AboutToLosePage {
 public:
  static bool CanShow();
  void AnimateMedalBar();

 private:
  void OnEnabled() override;

  Ref<SpaRankMedal> medal;
  FIELDS(medal)
};

class AboutToLoseWinStreak : public AboutToLosePage {
 public:
  static bool CanShow() { return false; }

 private:
  void OnEnabled() override { Describe("LAST_CHANCE"); }

  Ref<Image> currentReward;
  FIELDS(currentReward)
};
