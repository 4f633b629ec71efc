/*
 * Keeps the friends button's track of milestones in step with the handler's data. SetUp refreshes
 * what may be claimed, rebuilds entryViews through UpdateEntries and then scrolls. The scroller
 * reads its count and cells from entryViews, so a rebuild has to come before RefreshData. Clicks
 * travel back by index to the handler.
 */
#include "social/invite_friends_window.h"

#include "app/g.h"
#include "engine/core/class_registry.h"
#include "engine/ui/text.h"
#include "social/invite_friends_entry.h"
#include "ui/lists/pooled_scroller.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(InviteFriendsWindow, UIPopup);

void InviteFriendsWindow::OnCreated() {
  UIPopup::OnCreated();
  closeBtn->onClick.Add(this, &InviteFriendsWindow::OnCloseClicked);
}

Task<> InviteFriendsWindow::SetUp() {
  focusIndex = 0;
  // Read before UpdateEntries fills the list, since afterwards a first opening would look like a
  // later one and the scroller would not be initialized.
  const bool firstOpening = entryViews.empty();
  co_await G::inviteFriendsHandler->RefreshClaimable();
  UpdateEntries();
  if (firstOpening) co_await pooledScroller->Initialize(this);
  pooledScroller->RefreshData();
  // The focus of a track with nothing to claim is one past its last entry.
  pooledScroller->Focus(std::clamp(focusIndex, 0, std::max(GetItemCount() - 1, 0)));
  txtTitle->SetCopyKey("Popup_Invite_Friends_Title");
  txtDesc->SetCopyKey("Popup_Invite_Friends_Desc");
}

void InviteFriendsWindow::SetCell(Ref<ICell> cell, int index) {
  const auto entry = cell.As<InviteFriendsEntry>();
  if (!entry || index < 0 || index >= static_cast<int>(entryViews.size())) return;
  const Ref<InviteFriendsWindow> self = this;
  entry->SetState(
      entryViews[index],
      [self](int at) {
        if (self) self->OnCollectClicked(at);
      },
      index);
}

void InviteFriendsWindow::UpdateEntries() {
  std::vector<InviteFriendsEntryData> entries;
  int focus = 0;
  if (G::inviteFriendsHandler->FillInviteFriendsEntries(entries, focus)) focusIndex = focus;
  entryViews = std::move(entries);
}

void InviteFriendsWindow::OnInviteFriendsUpdated() {
  UpdateEntries();
  pooledScroller->RefreshData();
}

// The state is looked up at the click, so a rebuild since the cell was filled passes on the
// current state, and the range check covers a list that has become shorter.
void InviteFriendsWindow::OnCollectClicked(int index) {
  if (index < 0 || index >= static_cast<int>(entryViews.size())) return;
  G::inviteFriendsHandler->OnFriendsEntryClicked(entryViews[index].State, index);
}
