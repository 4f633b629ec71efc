// The friends button's window: a track of invite milestones from the top one down, each claimed, claimable, next or
// beyond, and scrolled to the one that matters now.
#pragma once

#include "social/invite_friends_handler.h"
#include "ui/hub/ui_popup.h"
#include "ui/lists/cell.h"

class CustomButton;
class PooledScroller;
class Text;

class InviteFriendsWindow : public UIPopup, public IPooledScrollDataSource {
 public:
  Task<> SetUp();
  int GetItemCount() const override { return static_cast<int>(entryViews.size()); }
  void SetCell(Ref<ICell> cell, int index) override;
  void UpdateEntries();
  void OnInviteFriendsUpdated();
  void OnCollectClicked(int index);
  void OnCloseClicked() { Detach(Hide()); }

  Ref<Text> txtTitle, txtDesc;
  Ref<CustomButton> closeBtn;
  Ref<PooledScroller> pooledScroller;
  FIELDS(txtTitle, txtDesc, closeBtn, pooledScroller)

  std::vector<InviteFriendsEntryData> entryViews;
  int focusIndex = 0;

 private:
  void OnCreated() override;
};
