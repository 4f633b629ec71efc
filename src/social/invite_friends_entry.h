// One milestone of the invite track: its number, its rewards, the track's pieces above and below it, and the look
// of its state.
#pragma once

#include "social/invite_friends_handler.h"
#include "ui/lists/cell.h"

class CurrencyDisplayView;
class CustomButton;
class Image;
class Text;

// The objects that an entry shows while it is in one state.
struct FriendStateObject {
  FriendEntryState State = FriendEntryState::Inactive;
  std::vector<Ref<SceneObject>> Objects;
  FIELDS(State, Objects)
};

class InviteFriendsEntry : public ListCell {
 public:
  Task<> SetUp(InviteFriendsEntryData viewData);
  void SetState(InviteFriendsEntryData viewData, std::function<void(int)> click, int viewIndex);
  Task<> SetReward(std::vector<CurrencyDisplayData> rewards, CurrencyDisplayData containerReward);
  static void LoadReward(const Ref<CurrencyDisplayView>& view, const CurrencyDisplayData& data);

  Ref<Text> numberText;
  Ref<CustomButton> button;
  std::vector<Ref<CurrencyDisplayView>> currencyDisplayViews;
  Ref<CurrencyDisplayView> containerDisplayView;
  std::vector<FriendStateObject> friendStates;
  Ref<SceneObject> progressTopObject, progressBotObject;
  Ref<Image> fillFullTop, fillFullBot;
  FIELDS(numberText, button, currencyDisplayViews, containerDisplayView, friendStates, progressTopObject,
         progressBotObject, fillFullTop, fillFullBot)

  std::function<void(int)> onButton;

 private:
  void OnCreated() override;
};
