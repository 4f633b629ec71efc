// Where and when a played game tells each lesson: the level before which it begins, the window in front as it begins
// and as her first line shows, and each window that comes in front while it is told. The driver prints it as it plays,
// and the lessons' tests hold the places that the lessons' lists give against it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "drive/driven_game.h"
#include "drive/lessons_met.h"
#include "engine/core/date_time.h"
#include "engine/core/task.h"

class TutorialActions;

// A quick player's tap, this many frames after what she taps shows.
inline constexpr int kQuickTapFrames = 18;

// Where a lesson's finger points, once its cut-out shows.
std::optional<Vec2> PointedAt();

// The content's record of the lesson of that name. Throws DriveError where the content has none.
Ref<TutorialActions> LessonRecord(std::string_view lesson);

// The pass's turn at the lesson before and then at the next, which it begins in the frame that ends the first, each
// the active lesson while it is told, as the pass plays them.
Task<> TellInTurn(Ref<TutorialActions> before, Ref<TutorialActions> lesson);

// A quick player on the way to a lesson told after another: she taps the line of the one before, what its finger
// points at and the claim of the window that this opens, each a moment after it shows.
class QuickTaps {
 public:
  explicit QuickTaps(std::string_view before) : before_(before) {}

  // Before each frame.
  void Tap();

 private:
  std::string_view before_;
  int lineFor_ = 0, pointedFor_ = 0, claimFor_ = 0;
};

// The game of the row's player, set so before the lobby rests, as a player's game has it from the start: the upgrades
// fill the window before a level for the upgrade screen's row.
void AsThePlayerOfItsVariant(const LessonMet& met);

// The day on which a player meets the row's lesson, at the hour of the game's first: that day, a Monday, or the
// Thursday after it, on which the endless level's event has begun, for a lesson told while it runs.
DateTime DayToMeet(const LessonMet& met);

// The first chest still to claim, as a player's is as the lesson of the map's chests is told: a made-up save before
// the level after it has claimed it, as that level asks. Throws DriveError where it cannot be claimed then.
void AsBeforeTheFirstChest();

// As the pass tells a lesson over the window that the finger of the lesson before it opens, as the keys' over the
// replay's level: the two in turn, a quick player tapping her way from the one to the other, until the pass begins the
// second over that window. The chest is still to claim for a lesson told after the chests' lesson, and the upgrades
// fill that window for the upgrade screen's row. None for a lesson not told so. Throws DriveError where the pass never
// begins it.
std::optional<Task<>> TellOverTheWindowThatTheLessonBeforeOpens(DrivenGame& game, std::string_view lesson);

// A quick player tapping her way from the lesson before to the lesson, each a moment after it shows, until the pass
// begins it, after `first` has run with the taps under way: on a road whose own pass tells the two, or after the pass
// has been asked to. Throws DriveError for a lesson told after no other, or where the pass never begins it.
void TapTheWayFromTheLessonBefore(DrivenGame& game, std::string_view lesson, const std::function<void()>& first = {});

// A player on her way to the new spa's lesson, which the flow of the chest that earns the spa tells as the window in
// which she claims the spa closes: she taps the chest, full and still to claim, and the claim's button once its window
// has opened and rested, as she reads it first.
class ClaimsTheNewSpa {
 public:
  // Before each frame.
  void Tap();

 private:
  bool chestTapped_ = false;
  int claimFor_ = 0;
};

// A lobby row's lobby up to her line, as the road's lobby reaches it. The road tells a lesson in the lobby once the
// lobby's flows before the lessons have run, the collection book's announcements of what the level before moved
// among them: so the row's lobby rests until its own flows have run, where a fixed rest left the book announcing
// under the line of the managers' offer at level 30 what the road's lobby had announced before it. A row told as the
// lobby comes back from the level before, as the home's teaser, has those announcements under her line, as the road's
// lobby has: the game begins the lesson under the loading cover and the book its announcements as the loader closes,
// once her line has found its place. They are held back as the row's lobby rests, and begun once her line shows. The
// road's lobby finds them made: the game made them while the level's result waited for the player's tap, in the look
// that she plays in, and the row's lobby has the game make them so, by the same call, just before her line.
class TheRowsLobby {
 public:
  // Right after the row's save has booted: the lobby until it rests.
  TheRowsLobby(DrivenGame& game, const LessonMet& met);
  // Once the game rests in the look that her line is told in, before the frame that begins it, which it leaves to
  // her line. Throws DriveError where what the result would make is never all made.
  void BeginHerLine();

 private:
  void MakeWhatTheLevelsResultMade();
  void AnnounceOnceHerLineShows();

  DrivenGame& game_;
  std::vector<int64_t> heldBack_;  // each VIP's progress for the book to announce, by the order of the saved VIPs
  bool toAnnounce_ = false;
  std::optional<EachFrameWatch> untilHerLineShows_;
};

class LessonsTold {
 public:
  // A window that came in front while the lesson was told, and when.
  struct Opened {
    std::string window;
    int framesIn;  // since the lesson began
  };
  struct Told {
    std::string lesson;
    int level = 0;  // the level to play next as it began
    int frame = 0;  // as it began, counted from the start of the watch
    std::string beganOver, spokeOver;
    int spokeAfter = -1;  // frames after it began; -1 where no line of hers showed
    int spokeUntil = -1;  // frames after it began that her first line went; -1 while it shows
    std::string after;    // the lesson that ended in the frame in which it began, if one did
    std::vector<Opened> opened;
  };

  // Watches the game from its next frame on. With `print`, a line is printed as each lesson begins, as her first line
  // shows and as a window comes in front while it is told.
  explicit LessonsTold(DrivenGame& game, bool print = false);

  const std::vector<Told>& All() const { return told_; }

  // The window in front, or "no window".
  static std::string InFront();

 private:
  void AfterFrame();

  const bool print_;
  int frame_ = 0;
  std::vector<Told> told_;
  std::string running_, front_;
  EachFrameWatch watching_;
};
