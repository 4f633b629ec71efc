#include "ui/lobby/windows_ahead.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "app/g.h"
#include "commerce/currency/currency_display_data.h"
#include "engine/graphics/screen.h"
#include "engine/ui/branch_ahead.h"
#include "engine/ui/text_shaper.h"
#include "framework/copy/copy_manager.h"
#include "framework/time_manager.h"
#include "framework/zoq.h"
#include "ui/animation/ui_animation_view.h"
#include "ui/hub/ui_root.h"

namespace {

// What every window was filled in for beside what it shows: the screen and the shaper's memory are what its layouts
// and rasters were made for, the language and the day what its words and offers are.
struct Grounds {
  LangSupport language = LangSupport::None;
  Vec2 screen{0};
  int64_t forgotten = -1;
  int day = 0;

  static Grounds Now() {
    return {.language = Zoq::Copy()->GetCurrentLanguageEnum(),
            .screen = Screen::Size(),
            .forgotten = TextSettingsForgotten(),
            .day = G::time->NowDateTime().DayOfYear()};
  }
  bool operator==(const Grounds&) const = default;
};

// The windows that come, in their order.
struct Coming {
  std::vector<WindowAhead*> windows;
  std::vector<Ref<SceneObject>> branches;
  bool operator==(const Coming&) const = default;
};

// The windows of one list as they came last, and how far their work has gone: the one at `next` is filled in once
// `filled`, and made ahead piece by piece once `begun`, as soon as its fill is done, and then what shows beside it, as
// it said once it was made, up to `besides`; once they all are, what shows beside those whose beside comes after the
// others, the one at `last`. Its glyphs are its own among those made meanwhile.
struct Round {
  explicit Round(WindowsAhead::List list) : branch(GlyphsAhead::MeanwhileFor(static_cast<int>(list))) {}

  Grounds grounds;
  Coming coming;
  std::optional<std::vector<BranchToCome>> beside;
  size_t next = 0, besides = 0, last = 0;
  bool filled = false, begun = false;
  BranchAhead branch;

  // The window at `next` is to be filled in again, or the one after it.
  void RestartWindow() {
    RestartBeside();
    filled = begun = false;
  }
  void RestartBeside() {
    beside.reset();
    besides = 0;
  }
};
std::optional<Round> rounds[WindowsAhead::kLists];
const ResetHook kReset([] {
  for (std::optional<Round>& round : rounds) round.reset();
});

Round& RoundOf(WindowsAhead::List list) {
  std::optional<Round>& round = rounds[static_cast<size_t>(list)];
  if (!round) round.emplace(list);
  return *round;
}

// What was made for the windows before in this round stays for them.
bool BeginOnceFilled(Round& ahead, const WindowAhead& window) {
  ahead.begun = !window.FillsStill();
  if (!ahead.begun) return false;
  const Ref<SceneObject>& branch = ahead.coming.branches[ahead.next];
  if (ahead.next == 0) {
    ahead.branch.Begin(branch, window.HowItOpens());
  } else {
    ahead.branch.BeginAfter(branch, window.HowItOpens());
  }
  return true;
}

// What shows beside the window is made after it, a branch at a time. It is asked once: asked again, it may have
// changed meanwhile, as a gift whose flight takes off is no longer beside, and the one after it would be passed over.
bool BeginBeside(Round& ahead, WindowAhead& window) {
  if (!ahead.beside) ahead.beside = window.Beside();
  if (ahead.besides >= ahead.beside->size()) return false;
  const BranchToCome& next = ahead.beside->at(ahead.besides++);
  ahead.branch.BeginAfter(next.branch, next.opening);
  return true;
}

}  // namespace

bool WindowsAhead::PrepareOne(List list, std::span<WindowAhead* const> inTheOrderTheyCome) {
  if (std::ranges::any_of(inTheOrderTheyCome, &WindowAhead::Holds)) return false;
  Round& ahead = RoundOf(list);
  const Grounds grounds = Grounds::Now();
  Coming now;
  bool showsOtherwise = false;
  for (WindowAhead* window : inTheOrderTheyCome) {
    if (!window->Comes()) continue;
    Ref<SceneObject> branch = window->Copy();
    if (!branch && window->CopyAhead()) return true;
    if (!branch) continue;
    now.windows.push_back(window);
    now.branches.push_back(std::move(branch));
    // Each keeps what it shows now.
    showsOtherwise = window->ShowsOtherwise() || showsOtherwise;
  }
  if (showsOtherwise || grounds != ahead.grounds || now != ahead.coming) {
    ahead.branch.Forget();
    ahead.grounds = grounds;
    ahead.coming = std::move(now);
    ahead.next = ahead.last = 0;
    ahead.RestartWindow();
  }
  const std::vector<WindowAhead*>& windows = ahead.coming.windows;
  for (; ahead.next < windows.size(); ++ahead.next, ahead.RestartWindow()) {
    WindowAhead& window = *windows[ahead.next];
    if (!ahead.filled) {
      ahead.filled = true;
      if (!window.Fill()) continue;
      BeginOnceFilled(ahead, window);
      return true;
    }
    if (!ahead.begun) return BeginOnceFilled(ahead, window);
    if (ahead.branch.MakeOne() || (!window.BesideAfterTheOthers() && BeginBeside(ahead, window))) return true;
  }
  for (; ahead.last < windows.size(); ++ahead.last, ahead.RestartBeside()) {
    WindowAhead& window = *windows[ahead.last];
    if (!window.BesideAfterTheOthers()) continue;
    if (ahead.branch.MakeOne() || BeginBeside(ahead, window)) return true;
  }
  return false;
}

std::vector<BranchToCome> WindowsAhead::FlightsOfTheGifts(std::span<const CurrencyDisplayData> gifts) {
  const Ref<UIAnimationView> flights = G::uiRoot->UIAnimationView.GetWindow();
  if (!flights) return {};
  std::vector<CurrencyType> types;
  for (const CurrencyDisplayData& gift : gifts) types.push_back(gift.Currency.type);
  std::vector<BranchToCome> beside = flights->FlightsAhead(types);
  std::ranges::move(flights->LandingsAhead(types), std::back_inserter(beside));
  return beside;
}
