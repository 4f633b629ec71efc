#include "support/game_test.h"

#include <fmt/format.h>

#include <filesystem>
#include <sstream>

#include "data/save/user_data.h"
#include "drive/on_screen.h"
#include "drive/script.h"
#include "engine/host/window_limits.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/text.h"
#include "platform/storage/preferences.h"
#include "simulation/customers/customer_status_manager.h"
#include "simulation/level/level_event_manager.h"

namespace {

constexpr int kLastLessonIndex = 4;
constexpr float kFaintestSeenAlpha = 0.01f;

// A group's rectangle may lie on the screen while all that it holds is scaled away or faded out, as a "+N" bubble is
// between its pops: it is seen only through a mark that something inside it draws. A thing that draws nothing of the
// interface, such as a figure in the level, is seen wherever its rectangle is.
bool LeavesAMark(const Ref<SceneObject>& object) {
  const auto graphics = object->GetComponentsInChildren<Graphic>();
  if (graphics.empty()) return static_cast<bool>(OnScreen::RectOf(object));
  return std::ranges::any_of(graphics, [](const Ref<Graphic>& graphic) {
    return graphic->Enabled() && graphic->HasContent() &&
           graphic->color.a * GroupEffect::At(graphic->Owner()).alpha >= kFaintestSeenAlpha &&
           ScreenSpace::IsVisible(graphic->Owner());
  });
}

// The first levels teach a new player by hand, and tutorials point at whatever is new. Both would stand in the way of
// tests about anything else, which set up whatever tutorial they need.
void HaveTheLessons() {
  G::userData->Progress.LatestLevelTutorialCompleted = kLastLessonIndex;
  TutorialData& tutorials = G::userData->Tutorial;
  for (auto* entries : {&tutorials.Entries, &tutorials.EntriesPremiumManager}) {
    for (TutorialEntry& entry : *entries) entry.StateNow = TutorialEntry::State::Finished;
  }
}

}  // namespace

void GameTest::Boot() {
  game.Boot();
  game.WaitUntilReady();
  const bool inLesson = G::levelEventManager->isRunningTutorial;
  HaveTheLessons();
  if (!inLesson) return;
  // Nothing has been played yet, so starting again costs no life.
  G::userData->Progress.LifeAtStake = false;
  G::Save(false);
  game.Boot();
  game.WaitUntilReady();
}

void GameTest::EnterLevel(int level) {
  Play(fmt::format(R"(start-at {}
until playButton
wait 3
tap playButton
until Classic/playButton
tap Classic/playButton
until LevelIntro
tap LevelIntro
until-gone LevelIntro)",
                   level));
}

void GameTest::KillAndBoot() {
  namespace fs = std::filesystem;
  const fs::path data = game.Options().dataFolder, copy = data.string() + ".killed";
  // The copy of the save, written on a thread of its own, is let finish, so that its files are taken whole; the kill
  // tests end real games before it has.
  Preferences::WaitForCopy();
  fs::remove_all(copy);
  fs::copy(data, copy, fs::copy_options::recursive);
  game.Quit();
  fs::remove_all(data);
  fs::rename(copy, data);
  Boot();
}

void GameTest::MoveToAnotherDevice() {
  namespace fs = std::filesystem;
  game.Quit();
  const fs::path data = game.Options().dataFolder;
  const fs::path before = tempFolder / fmt::format("device{}", ++devices_);
  fs::rename(data, before);
  fs::create_directories(data);
  for (const char* file : {"server.sqlite", "server.sqlite-wal", "server.sqlite-shm"}) {
    if (fs::exists(before / file)) fs::copy_file(before / file, data / file);
  }
}

void GameTest::Play(const std::string& script) {
  std::istringstream lines(script);
  Script(game, 1).Run(lines, "script");
}

bool GameTest::Sees(std::string_view name) {
  const auto found = OnScreen::Find(name);
  return found && LeavesAMark(found);
}

std::vector<std::string> GameTest::TextsTooSmall(const Ref<SceneObject>& root,
                                                 const std::function<bool(const Ref<SceneObject>&)>& passOver,
                                                 float leastHeight) {
  std::vector<std::string> found;
  for (const auto& label : root->GetComponentsInChildren<Text>()) {
    const Ref<SceneObject> object = label->Owner();
    if (label->PlainText().empty() || !ScreenSpace::IsVisible(object) || object->Size().y <= 0) continue;
    if (passOver && passOver(object)) continue;
    const float pixelsPerUnit = ScreenSpace::RectOf(object).Height() / object->Size().y;
    const float pixels = label->DrawnFontSize() * pixelsPerUnit;
    if (pixels + 0.05f < leastHeight)
      found.push_back(fmt::format("\"{}\" ({:.1f}) in {}", label->PlainText(), pixels, object->Path()));
  }
  return found;
}

void GameTest::OpenTheSpaRating() {
  auto& vips = G::userData->collectionBookData.vips;
  ASSERT_FALSE(vips.empty());
  vips.front().isUnlocked = vips.front().hasSpawnedOnce = true;
  G::customerStatusManager->CalculateWinStreakPoint(4);
}

std::string GameTest::Quoted(std::string_view text) {
  std::string quoted = "\"";
  for (const char letter : text) quoted += letter == '\n' ? std::string("\\n") : std::string(1, letter);
  return quoted + "\"";
}

bool GameTest::SeesWhole(std::string_view name) { return SeesWhole(OnScreen::Find(name)); }

bool GameTest::SeesWhole(const Ref<SceneObject>& object) {
  const auto seen = object ? ScreenSpace::VisibleRectOf(object) : std::nullopt;
  if (!seen) return false;
  const Rect whole = ScreenSpace::RectOf(object);
  constexpr float kPixel = 1;
  return glm::all(glm::lessThanEqual(glm::abs(seen->min - whole.min), Vec2(kPixel))) &&
         glm::all(glm::lessThanEqual(glm::abs(seen->max - whole.max), Vec2(kPixel)));
}

std::optional<Rect> CharactersOf(const Text& text) {
  if (!OnScreen::RectOf(text.Owner())) return std::nullopt;
  const Rect bounds = text.TextBounds();
  Rect rect{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  for (const Vec2& corner :
       {bounds.min, bounds.max, Vec2(bounds.min.x, bounds.max.y), Vec2(bounds.max.x, bounds.min.y)}) {
    const Vec2 point = ScreenSpace::ToScreen(text.Owner(), text.Owner()->TransformPoint(Vec3(corner, 0)));
    rect.min = glm::min(rect.min, point);
    rect.max = glm::max(rect.max, point);
  }
  return rect;
}

bool GameTest::Overlap(std::string_view first, std::string_view second) {
  const auto a = OnScreen::RectOf(OnScreen::Find(first));
  const auto b = OnScreen::RectOf(OnScreen::Find(second));
  return a && b && a->min.x < b->max.x && b->min.x < a->max.x && a->min.y < b->max.y && b->min.y < a->max.y;
}
