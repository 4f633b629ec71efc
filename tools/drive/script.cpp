#include "drive/script.h"

#include <algorithm>
#include <csignal>

#include "app/g.h"
#include "commerce/currency/player_currency_service.h"
#include "data/config/game_config.h"
#include "data/save/user_data.h"
#include "drive/bot.h"
#include "drive/lessons_told.h"
#include "drive/on_screen.h"
#include "drive/start_at.h"
#include "engine/core/json.h"
#include "engine/core/text.h"
#include "engine/graphics/screen.h"
#include "engine/host/host.h"
#include "engine/host/screenshot.h"
#include "engine/host/window_limits.h"
#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/screen_space.h"
#include "platform/platform.h"
#include "platform/storage/key_value_store.h"
#include "platform/storage/preferences.h"
#include "platform/web/network.h"

namespace {

// How long a command looks for its target, which may be on its way in.
constexpr float kPatienceSeconds = 5;

// Whatever is tapped, nothing that the player owns is spent below nothing.
void CheckBalances() {
  for (const CurrencyType type : EnumValues<CurrencyType>()) {
    if (const int64_t count = G::playerCurrencyService->GetCount(type); count < 0) {
      throw DriveError(fmt::format("the balance of {} went down to {}", type, count));
    }
  }
}

// Quotes stay on their word: they tell a text from a name.
std::vector<std::string> SplitLine(std::string_view line) {
  std::vector<std::string> words;
  for (line = Trim(line); !line.empty() && line[0] != '#';) {
    const size_t closing = line[0] == '"' ? line.find('"', 1) : 0;
    if (closing == line.npos) throw DriveError("a quote is not closed");
    const size_t end = std::min(line.find(' ', closing), line.size());
    words.push_back(Replace(line.substr(0, end), "\\n", "\n"));
    line = Trim(line.substr(end));
  }
  return words;
}

std::string Unquoted(const std::string& word) { return word.starts_with('"') ? word.substr(1, word.size() - 2) : word; }

double Number(const std::string& word) {
  const auto number = ParseNumber(word);
  if (!number || !(*number >= 0)) throw DriveError(word + " is not a count");
  return *number;
}

// A step is the start of a frame or a write asked of the device's stores, so that the game can be ended between two
// writes of one frame as well as between frames.
int stepsLeft = -1;
void (*atTheStep)() = nullptr;
bool closing = false;

void Step() {
  if (stepsLeft < 0 || stepsLeft-- > 0) return;
  atTheStep();
}

// As a power cut would: nothing is saved or closed on the way out.
void PowerCut() {
  std::fflush(stdout);
  std::raise(SIGKILL);
}

// As a phone ends a game in the background, as it often does: the window is minimised between two frames, the game
// hears it, and it is killed there without another frame.
void EndInBackground() {
  Post([] {
    Scene::Pause(true);
    PowerCut();
  });
}

// As a closed window or a SIGTERM would: the game is asked to quit, and quits at the end of the frame.
void CloseWindow() {
  closing = true;
  Host::RequestQuit();
}

Task<> CountFrames() {
  for (;;) {
    co_await NextFrame();
    Step();
  }
}

void AtStep(int count, void (*action)()) {
  stepsLeft = count;
  atTheStep = action;
  // The copy's writes asked for before are let finish, so that a kill at a given step leaves the same files in every
  // run; from here on each is waited for as it is asked.
  Preferences::WaitForCopy();
  KeyValueStore::beforeWrite = Step;
  Detach(CountFrames());
}

// The game that was asked to quit closes as it does for a player, and the driver ends with it.
void EndOnceClosing(DrivenGame& game) {
  if (!closing) return;
  game.Quit();
  std::fflush(stdout);
  std::_Exit(Script::kClosedStatus);
}

void Print(const std::string& text) {
  fmt::print("{}\n", text);
  std::fflush(stdout);
}

}  // namespace

const Script::Command Script::kCommands[] = {
    {"wait", 1, [](Script& s, const Arguments& a) { s.game_.Wait(static_cast<float>(Number(a[0]))); }},
    {"until", 1, [](Script& s, const Arguments& a) { s.UntilShown(a[0], true); }},
    {"until-gone", 1, [](Script& s, const Arguments& a) { s.UntilShown(a[0], false); }},
    {"tap", 1, [](Script& s, const Arguments& a) { s.game_.Tap([&] { return s.PointOf(a[0]); }); }},
    {"drag", 2,
     [](Script& s, const Arguments& a) {
       s.game_.Drag([&] { return s.PointOf(a[0]); }, [&] { return s.PointOf(a[1]); });
     }},
    {"wheel", 2,
     [](Script& s, const Arguments& a) {
       const auto notches = ParseNumber(a[1]);
       if (!notches) throw DriveError(a[1] + " is not a number of notches");
       Input::InjectWheel(s.PointOf(a[0]), {0, static_cast<float>(*notches)}), s.game_.Step();
     }},
    {"type", 1, [](Script& s, const Arguments& a) { Input::InjectText(Unquoted(a[0])), s.game_.Step(); }},
    {"expect", 2, [](Script& s, const Arguments& a) { s.Expect(a[0], Unquoted(a[1])); }},
    {"tree", 0, [](Script& s, const Arguments& a) { Print(OnScreen::Describe()); }},
    {"record", 0, [](Script& s, const Arguments& a) { Print(G::userData ? ToJson(*G::userData) : "null"); }},
    {"shot", 1, [](Script& s, const Arguments& a) { SaveScreenshot(Unquoted(a[0])); }},
    {"skip", 1, [](Script& s, const Arguments& a) { s.game_.Skip(Number(a[0])); }},
    {"resize", 1, [](Script& s, const Arguments& a) { s.Resize(a[0]); }},
    {"network", 1, [](Script& s, const Arguments& a) { s.SetNetwork(a[0]); }},
    {"restart", 0, [](Script& s, const Arguments& a) { s.Restart(); }},
    {"start-at", 1, [](Script& s, const Arguments& a) { StartAt(s.game_, RoundToInt(Number(a[0]))); }},
    {"play-to", 1, [](Script& s, const Arguments& a) { PlayTo(s.game_, RoundToInt(Number(a[0]))); }},
    // The remote settings' variant in which the upgrades fill the window before a level, as its players have it.
    {"upgrades-before-levels", 0,
     [](Script& s, const Arguments& a) { G::gameConfig->abTestConfig.preLevelUpgradeFlag = true; }},
    {"trace-lessons", 0, [](Script& s, const Arguments& a) { s.lessonsTold_.emplace(s.game_, true); }},
    {"play-for", 1, [](Script& s, const Arguments& a) { PlayFor(s.game_, static_cast<float>(Number(a[0]))); }},
    {"monkey", 1, [](Script& s, const Arguments& a) { s.Monkey(RoundToInt(Number(a[0]))); }},
    {"hold-store", 0, [](Script& s, const Arguments& a) { s.HoldStore(); }},
    {"freeze-folder", 0, [](Script& s, const Arguments& a) { s.FreezeFolder(); }},
    {"kill-at-step", 1, [](Script& s, const Arguments& a) { AtStep(RoundToInt(Number(a[0])), PowerCut); }},
    {"kill-in-background-at-step", 1,
     [](Script& s, const Arguments& a) { AtStep(RoundToInt(Number(a[0])), EndInBackground); }},
    {"close-at-step", 1,
     [](Script& s, const Arguments& a) {
       s.game_.afterFrame.Add([&game = s.game_] { EndOnceClosing(game); });
       AtStep(RoundToInt(Number(a[0])), CloseWindow);
     }},
};

// A connection of its own that takes the store's write lock and keeps it: each write of the game's then waits for it
// in vain and fails, as when another program holds the file, while reads go on.
void Script::HoldStore() {
  holder_.emplace(Platform::DataFolder() / "preferences.db");
  holder_->RunScript("BEGIN IMMEDIATE");
}

// The folder takes no new file, rename or removal from then on, while the files in it may still be written: as a
// folder that the system keeps read-only, where the store cannot be deleted by renaming it.
void Script::FreezeFolder() {
  frozen_.emplace(Platform::DataFolder());
  if (!frozen_->Holds()) throw DriveError("this machine lets no folder be made read-only");
}

void Script::Run(std::istream& lines, std::string_view source) {
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    try {
      RunLine(line);
    } catch (const std::exception& error) {
      throw DriveError(fmt::format("{}:{}: {}: {}", source, number, Trim(line), error.what()));
    }
  }
}

void Script::RunLine(std::string_view line) {
  const Arguments words = SplitLine(line);
  if (words.empty()) return;
  const auto command = std::ranges::find(kCommands, words[0], &Command::name);
  if (command == std::end(kCommands)) throw DriveError("there is no such command");
  if (words.size() != command->argumentCount + 1)
    throw DriveError(fmt::format("it takes {} arguments", command->argumentCount));

  if (command->name == "start-at" && game_.IsRunning()) throw DriveError("it must be the first command");
  if (command->name != "start-at" && !game_.IsRunning()) game_.Boot();
  command->run(*this, {words.begin() + 1, words.end()});
}

// Like a player, waits for the target to come to rest, to take taps again (a lobby badge that has just moved holds
// them for a moment) and for a blocker to lift, but not for long.
Vec2 Script::PointOf(const std::string& name) {
  std::optional<Rect> rect;
  game_.WaitUntil(
      [&] {
        const auto target = OnScreen::Find(name);
        const auto before = std::exchange(rect, OnScreen::RectOf(target));
        return rect && before && glm::distance(rect->Center(), before->Center()) < 1 && !game_.IsInputBlocked() &&
               GroupEffect::At(target).interactable;
      },
      kPatienceSeconds);
  const auto object = OnScreen::Find(name);
  // A bare point of the scene, such as where a customer sits, is reached where it shows.
  if (!rect && object && object->ActiveInHierarchy() && !object->GetComponentInParent<Canvas>()) {
    return ScreenSpace::ToScreen(object, object->Position());
  }
  if (!rect) throw DriveError(name + " is not on the screen");
  return object->GetComponentInParent<Canvas>() ? rect->Center() : Reachable(object, *rect);
}

// In the scene, a finger lands on the object itself, not on what stands in front of part of it, such as the seat of a
// customer.
Vec2 Script::Reachable(const Ref<SceneObject>& object, const Rect& rect) {
  for (const float y : {0.5f, 0.65f, 0.35f, 0.8f, 0.2f}) {
    for (const float x : {0.5f, 0.35f, 0.65f}) {
      const Vec2 point = glm::mix(rect.min, rect.max, Vec2(x, y));
      const auto hits = EventSystem::RaycastAll(point);
      if (!hits.empty() && object && (hits[0].object == object || hits[0].object->IsChildOf(object))) return point;
    }
  }
  return rect.Center();
}

void Script::UntilShown(const std::string& name, bool shown) {
  if (!game_.WaitUntil([&] { return static_cast<bool>(OnScreen::Find(name)) == shown; })) {
    throw DriveError(name + (shown ? " did not appear" : " did not go"));
  }
}

void Script::Expect(const std::string& name, const std::string& text) {
  std::vector<std::string> texts;
  const auto showsIt = [&] {
    const auto object = OnScreen::Find(name);
    texts = object ? OnScreen::TextsOf(object) : std::vector<std::string>();
    return std::ranges::count(texts, text) > 0;
  };
  if (game_.WaitUntil(showsIt, kPatienceSeconds)) return;
  throw DriveError(texts.empty() ? name + " shows no text" : fmt::format("it shows \"{}\"", Join(texts, "\", \"")));
}

// As a window on a desktop is dragged to another size: the game lays itself out again at once. The window keeps the
// least size that the game is laid out for, so a side asked smaller stops at it, as the desktop stops the drag.
void Script::Resize(const std::string& size) {
  const size_t by = size.find('x');
  const auto width = ParseNumber(size.substr(0, by));
  const auto height = by == std::string::npos ? std::nullopt : ParseNumber(size.substr(by + 1));
  if (!width || !height || *width < 64 || *height < 64 || *width > 8192 || *height > 8192) {
    throw DriveError("a size reads WIDTHxHEIGHT, each from 64 to 8192");
  }
  Screen::Resize(std::max(RoundToInt(*width), WindowLimits::kLeastWidth),
                 std::max(RoundToInt(*height), WindowLimits::kLeastHeight));
  game_.Step();
}

void Script::SetNetwork(const std::string& state) {
  if (state != "on" && state != "off") throw DriveError("the network is either on or off");
  Network::SetAvailable(state == "on");
}

// The network is the device's, not the game's: a game started again while it is off starts without it.
void Script::Restart() {
  const bool online = Network::IsAvailable();
  game_.Boot();
  Network::SetAvailable(online);
}

void Script::Monkey(int count) {
  constexpr float kAimedShare = 0.85f;
  constexpr float kDragShare = 0.25f;
  constexpr float kLongestPauseSeconds = 0.4f;
  const auto roll = [this] { return std::uniform_real_distribution<float>()(chance_); };

  while (count-- > 0) {
    const auto targets = OnScreen::Touchables();
    const auto pick = [&] {
      if (targets.empty() || roll() > kAimedShare) return Vec2{roll(), roll()} * Screen::Size();
      return *OnScreen::TouchPoint(targets[chance_() % targets.size()]);
    };
    const Vec2 point = pick();
    roll() < kDragShare ? game_.Drag(point, pick()) : game_.Tap(point);
    game_.Wait(roll() * kLongestPauseSeconds);
    CheckBalances();
  }
}
