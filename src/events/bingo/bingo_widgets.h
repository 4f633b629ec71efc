// The small parts of the bingo board: a cell, the called ball, a bet button, the auto-call toggle, a set item and its
// picture, the leader, what was earned while away, the gems of converted items, and a row of rewards.
#pragma once

#include "commerce/currency/currency_display_data.h"
#include "engine/scene/component.h"

class AnimationPlayer;
class Animator;
class CustomButton;
class Image;
class Text;
struct BingoLeaderData;

class BingoAutoCallButton : public Component {
 public:
  void SetState(bool isPressed);
  Ref<CustomButton> Button;

 private:
  Ref<SceneObject> pressable, pressed;
  FIELDS(pressable, pressed, Button)
};

class BingoBetButton : public Component {
 public:
  void SetActive(bool activeBet);
  Ref<CustomButton> button;

 private:
  Ref<SceneObject> active, inactive;
  FIELDS(active, inactive, button)
};

// Plays a clip to its end: the shared step of the ball, the set item and their kin.
Task<> PlayClipToEnd(Ref<AnimationPlayer> player, std::string clip);

class BingoCallAnimation : public Component {
 public:
  void SetUp(const std::string& spriteName);
  Task<> PlayHitAnimation() { return PlayClipToEnd(animation, "BingoCakeHit"); }
  Task<> PlayMissAnimation() { return PlayClipToEnd(animation, "BingoCakeMiss"); }
  Task<> PlayToLeaderAnimation() { return PlayClipToEnd(animation, "BingoCakeToLeader"); }
  bool Animating = false;

 private:
  Ref<Image> calledImage;
  OptionalRef<AnimationPlayer> animation;
  FIELDS(calledImage, animation)
};

class BingoGridItem : public Component {
 public:
  struct Data {
    std::string Background, Filled;
  };
  void SetBackground(const std::string& spriteName);
  // An empty name hides the fill and keeps its picture.
  void SetFill(const std::string& spriteName);
  void SetUp(const Data& data);

 private:
  Ref<Image> background, filledItem;
  FIELDS(background, filledItem)
};

class BingoSetItemLoader : public Component {
 public:
  Task<> SetUp(int id);

 private:
  Ref<Image> setItem;
  FIELDS(setItem)
};

class BingoSetItem : public Component {
 public:
  Task<> SetUp(int updateCount, int itemId);
  void UpdateVisuals(int count);
  Task<> PlayGainAnimation();

 private:
  Ref<Image> itemImage, background;
  Ref<Text> itemCount;
  Ref<BingoSetItemLoader> setItemLoader;
  OptionalRef<AnimationPlayer> animation;
  FIELDS(itemImage, background, itemCount, setItemLoader, animation)
};

class BingoLeaderView : public Component {
 public:
  static constexpr const char* Chips = "Chips";
  void SetUp(const BingoLeaderData& data);
  void PlayChipAnimation();

 private:
  Ref<Text> leaderName, leaderProgress, myProgress;
  Ref<SceneObject> myProgressPanel;
  OptionalRef<Animator> animator;
  FIELDS(leaderName, leaderProgress, myProgress, myProgressPanel, animator)
};

class BingoEarnedView : public Component {
 public:
  void AddCollectBtn(std::function<void()> action);
  void SetView(int chipsCalled);
  void SetActive(bool active) { Owner()->SetActive(active); }

 private:
  Ref<Text> newChipsText;
  Ref<CustomButton> collectBtn;
  FIELDS(newChipsText, collectBtn)
};

class BingoConvertView : public Component {
 public:
  void AddCollectBtn(std::function<void()> action);
  void SetView(int64_t gems);
  void SetActive(bool active) { Owner()->SetActive(active); }
  void OnCollect() { SetActive(false); }

 private:
  void OnCreated() override;

  Ref<Text> gemsAmount;
  Ref<CustomButton> collectBtn;
  FIELDS(gemsAmount, collectBtn)
};

class BingoRewardView : public Component {
 public:
  // Earlier displays stay: a second call shows every reward twice.
  Task<> SetRewards(std::vector<PlayerCurrency> rewards, CurrencyDisplayStyle style);

 private:
  Ref<SceneObject> container;
  FIELDS(container)
};
