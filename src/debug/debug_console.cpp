/*
 * Collects log lines through a listener into a bounded list, shows the newest in a panel and
 * exports the list as HTML. The listener feeds Add, and readers copy entries out under the same
 * mutex, so drawing and exporting work on snapshots. Init builds the panel hidden; until then
 * Show, Hide and DoUpdate do nothing, though Listen can already collect.
 */
#include "debug/debug_console.h"

#include <fstream>

#include "debug/widgets/debug_widgets.h"
#include "engine/core/frame.h"
#include "engine/core/log_listeners.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace {

constexpr size_t kShownLines = 24;
constexpr float kConsoleFontSize = 11;
const Color kConsoleColor{0, 0, 0, 0.75f};

int KindOf(Log::Level level) {
  switch (level) {
    case Log::Level::Error: return DebugLogEntry::kError;
    case Log::Level::Warning: return DebugLogEntry::kWarning;
    default: return DebugLogEntry::kLog;
  }
}

// Without a line break, find gives npos and substr takes the whole message.
std::string FirstLine(const std::string& message) { return message.substr(0, message.find('\n')); }

std::string Escaped(const std::string& text) {
  std::string escaped;
  // Each character is replaced once, in a single pass, so the ampersands that the replacements
  // bring in are not escaped again.
  for (const char c : text) {
    if (c == '<')
      escaped += "&lt;";
    else if (c == '>')
      escaped += "&gt;";
    else if (c == '&')
      escaped += "&amp;";
    else
      escaped += c;
  }
  return escaped;
}

const char* KindName(int kind) {
  return kind == DebugLogEntry::kError ? "error" : kind == DebugLogEntry::kWarning ? "warning" : "log";
}

}  // namespace

DebugConsole::~DebugConsole() {
  // The listener captures this, so it must not outlive the console.
  if (listener) Log::RemoveListener(listener);
}

void DebugConsole::Listen() {
  // Init calls this too, so an earlier call must not lead to a second listener, which would add
  // each line twice.
  if (listener) return;
  listener = Log::AddListener([this](Log::Level level, std::string_view message) {
    // Debug lines are the engine's chatter; the console keeps what the log file keeps.
    if (level == Log::Level::Debug) return;
    std::string text(message);
    Add({.type = KindOf(level),
         .time = static_cast<float>(Frame::RealTime()),
         .logMessage = text,
         .firstLineOfLogMessage = FirstLine(text)});
  });
}

void DebugConsole::Init(Ref<SceneObject> parent) {
  Listen();
  panel = DebugWidgets::MakeRect("DEBUGConsole", parent, {0, 0}, {1, 0.5f}, {0.5f, 0}, Vec2(0), Vec2(0));
  panel->AddComponent<Image>()->color = kConsoleColor;
  text = DebugWidgets::MakeText(panel, "", kConsoleFontSize, Alignment::BottomLeft, DebugWidgets::kWhite);
  text->SetRichText(false);
  text->Owner()->SetOffsets({8, 8}, {-8, -36});
  const Ref<SceneObject> close = DebugWidgets::MakeButton("Button_CloseConsole", "Close", panel, {80, 28},
                                                          DebugWidgets::kWhite, [this] { Hide(); });
  close->SetAnchors({1, 1}, {1, 1});
  close->SetPivot({1, 1});
  panel->SetActive(false);
}

void DebugConsole::Add(DebugLogEntry entry) {
  const std::lock_guard lock(mutex);
  // A full list loses its oldest quarter at once, so that the costly shift at the front does not
  // come with each new line. The added count is not lowered.
  if (entries.size() >= kMaxEntries) entries.erase(entries.begin(), entries.begin() + kMaxEntries / 4);
  entries.push_back(std::move(entry));
  ++added;
}

std::vector<DebugLogEntry> DebugConsole::EntriesSince(size_t count, size_t& total) const {
  const std::lock_guard lock(mutex);
  total = added;
  // With 1000 added and 800 held, 200 were dropped. A count of 950 then starts at index 750 and
  // returns 50 entries; a count of 100 lies before what is held and returns all 800.
  const size_t dropped = added - entries.size();
  const size_t from = count > dropped ? count - dropped : 0;
  if (from >= entries.size()) return {};
  return {entries.begin() + static_cast<std::ptrdiff_t>(from), entries.end()};
}

std::vector<DebugLogEntry> DebugConsole::Entries() const {
  const std::lock_guard lock(mutex);
  return entries;
}

bool DebugConsole::Export(const std::string& path) const {
  std::ofstream file(path, std::ios::trunc);
  if (!file) return false;
  file << "<html><body><pre>\n";
  // Entries() returns a copy, so the mutex is not held while the file is written.
  for (const DebugLogEntry& entry : Entries())
    file << fmt::format("[{:.2f}] {}: {}\n", entry.time, KindName(entry.type), Escaped(entry.logMessage));
  file << "</pre></body></html>\n";
  return static_cast<bool>(file);
}

void DebugConsole::Show() {
  if (!panel) return;
  panel->SetActive(true);
  panel->SetAsLastSibling();
  // No real total reaches this value, so the DoUpdate below redraws even if nothing was logged
  // since the last showing. The panel must be active by then, or DoUpdate returns early.
  shownCount = static_cast<size_t>(-1);
  DoUpdate();
}

void DebugConsole::Hide() {
  if (panel) panel->SetActive(false);
}

bool DebugConsole::IsShown() const { return panel && panel->ActiveSelf(); }

// The newest lines, redrawn only when something was logged.
void DebugConsole::DoUpdate() {
  if (!IsShown()) return;
  size_t total = 0;
  // A count this high lies past the end, so only the total comes back and no entry is copied.
  EntriesSince(std::numeric_limits<size_t>::max(), total);
  // A line logged between the two calls is included as well, and total is renewed with it, so
  // shownCount matches what is drawn.
  const std::vector<DebugLogEntry> latest = EntriesSince(total > kShownLines ? total - kShownLines : 0, total);
  if (total == shownCount) return;
  shownCount = total;
  std::string lines;
  for (const DebugLogEntry& entry : latest)
    lines += fmt::format("{}{}\n", entry.type == DebugLogEntry::kError ? "! " : "", entry.firstLineOfLogMessage);
  text->SetText(lines);
}
