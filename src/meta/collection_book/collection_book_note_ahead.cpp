#include "meta/collection_book/collection_book_note_ahead.h"

#include <utility>
#include <vector>

#include "app/g.h"
#include "meta/collection_book/collection_book_hud.h"
#include "meta/collection_book/collection_book_manager.h"
#include "ui/lobby/lobby_ui.h"
#include "ui/lobby/windows_ahead.h"

namespace {

using Announcement = CollectionBookHUD::Announcement;

// The note is no window of its own: it stands in the lobby, by the book's button, hidden until it announces, and each
// announcement fills it in as it begins. Hidden, it is filled in ahead for the first, and what each of them draws is
// read off it and made, the first as it opens, the others beside it. While the book announces, the note plays what
// was made for it and is filled in no more: what the player sees is never filled in.
class Ahead final : public WindowAhead {
 public:
  bool Comes() override {
    hud_ = G::lobbyUI ? Ref<CollectionBookHUD>(G::lobbyUI->collectionBookHud) : nullptr;
    const CollectionBookManager& book = *G::collectionBookManager;
    coming_ = hud_ && book.IsCollectionBookFeatureUnlocked() && book.IsAssetsReady()
                  ? CollectionBookHUD::AnnouncementsToCome()
                  : std::vector<Announcement>{};
    return !coming_.empty() || Announces();
  }
  Ref<SceneObject> Copy() const override { return hud_ ? hud_->Note() : nullptr; }
  bool CopyAhead() override { return false; }
  bool Holds() const override { return false; }
  bool ShowsOtherwise() override { return !Announces() && std::exchange(made_, coming_) != coming_; }
  // What the player sees is never filled in.
  bool Fill() override {
    if (!hud_ || made_.empty() || Announces()) return false;
    hud_->FillAhead(made_.front());
    return true;
  }
  BranchAhead::Opening HowItOpens() const override { return hud_->AsAnnouncing(made_.front()); }
  // The announcements after the first show the note as the one before leaves it, and are read as it stands.
  std::vector<BranchToCome> Beside() override {
    std::vector<BranchToCome> next;
    for (size_t each = 1; hud_ && each < made_.size(); ++each) {
      BranchOpening opening = hud_->AsAnnouncing(made_[each]);
      opening.readAsItStands = true;
      next.push_back({hud_->Note(), std::move(opening)});
    }
    return next;
  }

 private:
  bool Announces() const { return hud_ && hud_->Announces(); }

  Ref<CollectionBookHUD> hud_;
  std::vector<Announcement> coming_, made_;
};
Ahead ahead;
const ResetHook kReset([] { ahead = {}; });

}  // namespace

WindowAhead& CollectionBookNoteAhead::Window() { return ahead; }
