// While the lobby rests, the windows that it brings next are filled in, hidden, in the order in which they come (the
// claim of a new spa before the window of the level that its flow opens after it), and what their first frames would
// make is made ahead (see BranchAhead): their texts laid out, and the glyphs and pictures that they draw at their
// resting size. Each then opens on them made, where its first frame made them, often the very frame of a lesson's line
// under which it comes. What a window's opening does that the player or the save sees stays with the opening: filled
// ahead, a window counts nothing, starts nothing and saves nothing, and its opening fills it in again. Once what one of
// them was filled for changes, the language, the screen, the day or what it shows, those of its list are all filled
// in again in turn, since what was made for the others of the list is let go with it; what was made for another list
// stays.
#pragma once

#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "app/g.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/branch_ahead.h"
#include "ui/hub/window_slot.h"

// A window that the lobby may bring next, told by its own kind.
class WindowAhead {
 public:
  // Whether the lobby brings it next as things stand.
  virtual bool Comes() = 0;
  // The window copied, hidden, from its template; null where it is not copied yet. One that comes is copied first, in
  // a piece of work of its own.
  virtual Ref<SceneObject> Copy() const = 0;
  // Copies it now, where its template's bundle is loaded: false where it is not, or is left to be copied otherwise.
  virtual bool CopyAhead() = 0;
  // While one of them shows, or is on its way to what it will show, nothing is made ahead for any, and what was made
  // stays.
  virtual bool Holds() const = 0;
  // Whether what it would show now differs from what it was filled in for last, which it keeps from now on. Asked
  // only where it comes.
  virtual bool ShowsOtherwise() = 0;
  // Fills it in, hidden, as it would show now; false where it cannot be.
  virtual bool Fill() = 0;
  // Whether a fill goes on over frames of its own, after which what it draws is made.
  virtual bool FillsStill() const { return false; }
  // How it comes into sight from the way it stands now: what it draws on its way to rest is made ahead too.
  virtual BranchAhead::Opening HowItOpens() const { return {}; }
  // What shows beside it as it goes, as the gifts that fly from it as it closes and sparkle on their counters as they
  // land, each as it will come into sight: made ahead after it, one after the other. Asked once it is made.
  virtual std::vector<BranchToCome> Beside() { return {}; }
  // Whether what shows beside it is made only once the windows after it are: what shows as it closes, where a window
  // after it opens as it closes with no rest between, whose first frame would make more.
  virtual bool BesideAfterTheOthers() const { return false; }

 protected:
  ~WindowAhead() = default;
};

class LobbyUI;
struct CurrencyDisplayData;

// A window that one slot of the interface's root (UIRoot, which the kind's file includes) holds, as most that the
// lobby brings are, for what the lobby says comes next (the level whose window Play brings, the spa whose claim comes),
// asked of it by one of its questions (LobbyUI, which the kind's file includes too). What it shows is read as a
// `Shows`, a record that compares and holds the window that it was read from; each kind says how it reads what it would
// show, and how it fills that in.
template <class T, class Shows, class For>
class WindowInSlotAhead : public WindowAhead {
 public:
  using ComesNext = std::optional<For> (LobbyUI::*)() const;
  WindowInSlotAhead(AddressableUI<T> UIRoot::* slot, ComesNext comesNext) : slot_(slot), comesNext_(comesNext) {}

  bool Comes() override {
    for_ = G::lobbyUI ? ((*G::lobbyUI).*comesNext_)() : std::nullopt;
    return for_.has_value();
  }
  Ref<SceneObject> Copy() const override {
    const Ref<T> window = Slot().IfLoaded();
    return window ? window->Owner() : nullptr;
  }
  // Copied in a piece of work of its own, as soon as it comes.
  bool CopyAhead() override {
    Slot().CloneAhead();
    return bool(Copy());
  }
  bool Holds() const override { return Slot().IsOpen(); }
  bool ShowsOtherwise() override {
    window_ = Slot().IfLoaded();
    Shows now = ShowsNow(window_);
    return std::exchange(shown_, now) != now;
  }

 protected:
  ~WindowInSlotAhead() = default;
  // What the window would show now. Asked only where it comes and is copied.
  virtual Shows ShowsNow(const Ref<T>& window) const = 0;
  AddressableUI<T>& Slot() const { return (*G::uiRoot).*slot_; }
  // The window as it was read last, and what it was to show then.
  const Ref<T>& Window() const { return window_; }
  const Shows& Shown() const { return shown_; }
  // What it comes for, as the lobby said last. Asked only where it comes.
  const For& ComesFor() const { return *for_; }

 private:
  AddressableUI<T> UIRoot::* slot_;
  ComesNext comesNext_;
  std::optional<For> for_;
  Ref<T> window_;
  Shows shown_;
};

namespace WindowsAhead {

// The windows that the lobby brings next, and what it brings first as it comes back from a level, the book's
// announcements, are made in rounds of their own: a round begun anew, as one of its windows shows otherwise, lets go
// of what was made for its own windows, and what the other made stays for the windows that it was made for.
enum class List { TheLobbysWindows, WhatTheLobbyBringsBack };
inline constexpr size_t kLists = 2;

// One piece of work: a window of that list filled in, laid out, read, or some of what it draws made, for the first of
// those that come whose work is not done. True where it did any, as a frame of rest then has its work.
bool PrepareOne(List list, std::span<WindowAhead* const> inTheOrderTheyCome);

// What shows beside a claim's window as it closes: its gifts flying to their counters, and sparkling on them as they
// land.
std::vector<BranchToCome> FlightsOfTheGifts(std::span<const CurrencyDisplayData> gifts);

}  // namespace WindowsAhead
