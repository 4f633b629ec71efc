// spa-debug: drives the debug menu of a running game from the developer's desk. It connects to the game's debug
// server, shows the menu that the game sends, presses entries by the names of their operations, and saves the
// game's whole log to a file; with --screen it does the same on a screen of large controls, in a window or, with
// --shot, drawn once to a picture.
#include <CLI/CLI.hpp>
#include <chrono>
#include <fstream>
#include <iostream>
#include <thread>

#include "debug/remote/debug_client.h"
#include "debug/remote/debug_client_screen.h"
#include "debug/remote/debug_server.h"
#include "engine/core/frame.h"
#include "engine/core/json.h"
#include "engine/graphics/screen.h"
#include "engine/host/game_window.h"
#include "engine/host/screenshot.h"
#include "engine/scene/scene_object.h"
#include "platform/platform.h"

namespace {

using Clock = std::chrono::steady_clock;
// The pause between two updates of the client, so a condition is noticed at most about this long
// after it comes true, and the wait does not keep a processor core busy.
constexpr auto kPoll = std::chrono::milliseconds(20);
// Each wait for an answer gets this limit afresh: a run that waits for the menu and then for the
// log can take up to twice as long.
constexpr double kAnswerSeconds = 10;

// The defaults here apply when an option is left out, since the parser writes only to the fields
// whose options were given. An empty string stands for "not given" in the code below.
struct CommandLine {
  std::string address = "127.0.0.1";
  uint16_t port = DebugServer::kPort;
  std::string pairingCode;
  std::string dataFolder;
  std::vector<std::string> presses;
  std::string search;
  std::string logFile;
  double watchSeconds = 0;
  bool quiet = false;
  bool screen = false;
  int width = 2436, height = 1125;
  std::string tab, shot, view;
};

// Runs the client until the condition holds or the time is up.
bool PumpUntil(DebugClient& client, const std::function<bool()>& done, double seconds) {
  // The client is driven from this loop, on the calling thread, so whatever it receives is handled
  // while some caller waits here. Callers that just want time to pass give a condition that is
  // always false.
  const auto end = Clock::now() + std::chrono::duration<double>(seconds);
  while (Clock::now() < end) {
    client.Update();
    if (done()) return true;
    // A closed connection ends the wait early. One more update gives the client the chance to
    // handle what it still holds, and then the condition decides the result, so an answer just
    // before the close still counts.
    if (!client.IsConnected()) {
      client.Update();
      return done();
    }
    std::this_thread::sleep_for(kPoll);
  }
  // The last check catches a condition that came true during the final sleep; with zero seconds it
  // is the only check.
  return done();
}

// Label falls under the default, as ShowMenu treats labels as inspectors, and so does any type
// without a case here.
const char* KindOf(DebugCommandType type) {
  switch (type) {
    case DebugCommandType::Button: return "button";
    case DebugCommandType::Slider: return "slider";
    case DebugCommandType::Dropdown: return "dropdown";
    case DebugCommandType::Input: return "input";
    default: return "inspector";
  }
}

// An entry's operation: a button's name, or the name inside the record of the other kinds.
std::string OperationOf(const DebugUIItemData& item) {
  if (item.itemType == DebugCommandType::Button || item.itemType == DebugCommandType::Label) return item.itemVal;
  const auto record = Json::Parse(item.itemVal);
  // A record that does not parse gives an empty name, which ShowMenu prints as "<>" rather than
  // dropping the entry.
  if (!record) return {};
  const std::string name = (*record)["callbackName"].AsString();
  return name.empty() ? (*record)["editCallbackName"].AsString() : name;
}

std::string OneLine(std::string text) {
  std::ranges::replace(text, '\n', ' ');
  return text;
}

// Values are matched to labels by position alone: the nth label, counted through all tabs in
// order, belongs to the nth inspector of the client. The count must therefore include labels that
// the search hides.
void ShowMenu(const DebugClient& client, const std::string& search) {
  const auto matching = client.FilterContent(search);
  size_t inspector = 0;
  for (const DebugUITabData& tab : client.Tabs()) {
    const auto shown = matching.find(tab.tabName);
    if (shown == matching.end()) {
      // A tab without a match prints nothing but still moves the count on. If it holds 3 labels,
      // the first label of the next tab reads inspector 3, not 0.
      for (const auto& item : tab.debugItems) inspector += item.itemType == DebugCommandType::Label;
      continue;
    }
    fmt::print("{}\n", tab.tabName);
    for (const DebugUIItemData& item : tab.debugItems) {
      const bool isInspector = item.itemType == DebugCommandType::Label;
      // The count advances before the filter on the next line can skip the entry; the other way
      // round, each hidden label would shift the values of those after it.
      const size_t at = isInspector ? inspector++ : 0;
      if (std::ranges::find(shown->second, item.itemName) == shown->second.end()) continue;
      // Nine columns fit "inspector", the longest kind, so the names line up.
      std::string line = fmt::format("  {:<9} {}", KindOf(item.itemType), OneLine(item.itemName));
      // An inspector that the client does not have yet is listed by name, without a value.
      if (isInspector && at < client.Inspectors().size())
        line += " = " + OneLine(client.Inspectors()[at].value);
      else if (!isInspector)
        line += "  <" + OperationOf(item) + ">";
      fmt::print("{}\n", line);
    }
  }
}

int Run(const CommandLine& line) {
  DebugClient client;
  if (!client.Connect(line.address, line.port, line.pairingCode)) {
    fmt::print(stderr, "No debug server answers at {}:{}\n", line.address, line.port);
    return 1;
  }
  if (!PumpUntil(client, [&] { return client.UiReady(); }, kAnswerSeconds)) {
    // The wait ends without a menu either because the time ran out, with the connection still
    // open, or because the game closed it; the state of the connection tells which message fits.
    if (client.IsConnected())
      fmt::print(stderr, "The game sent no menu\n");
    else
      fmt::print(stderr,
                 "The game closed the connection: give --code the pairing code that its overlay shows, or --data its "
                 "data folder\n");
    return 1;
  }
  // The first values of the inspectors follow the menu within a second.
  PumpUntil(client, [] { return false; }, 1.5);
  if (!line.quiet) ShowMenu(client, line.search);

  for (const std::string& press : line.presses) {
    // Nothing here waits for an answer, so "pressed" says that the press was handed to the client,
    // not that the game has run it.
    client.PressButton(press);
    fmt::print("pressed {}\n", press);
  }
  if (!line.logFile.empty()) {
    // An optional tells an empty log, which is still saved, from no answer at all.
    std::optional<std::string> log;
    client.onFullLog = [&log](const std::string& text) { log = text; };
    client.DownloadLog();
    if (!PumpUntil(client, [&] { return log.has_value(); }, kAnswerSeconds)) {
      fmt::print(stderr, "The game sent no log\n");
      return 1;
    }
    // Binary mode keeps the line ends as they came, so the file's size agrees with the number of
    // bytes printed.
    std::ofstream(line.logFile, std::ios::binary) << *log;
    fmt::print("saved the log, {} bytes, to {}\n", log->size(), line.logFile);
  }
  if (line.watchSeconds > 0) {
    // Starting from the present count leaves out the lines that arrived before the watch began.
    size_t shownLogs = client.Logs().size();
    PumpUntil(
        client,
        [&] {
          for (; shownLogs < client.Logs().size(); ++shownLogs)
            fmt::print("log: {}\n", client.Logs()[shownLogs].firstLineOfLogMessage);
          // The condition is there to print, and never holds, so the watch lasts its full time
          // unless the connection closes. PumpUntil's closing check prints the lines of the last
          // update too.
          return false;
        },
        line.watchSeconds);
  } else {
    // The presses are sent; a moment lets the game run them before the connection goes.
    PumpUntil(client, [] { return false; }, 0.5);
  }
  client.Disconnect();
  return 0;
}

// Steps the screen at about sixty frames a second, for at most that long, until the condition holds.
bool StepScreenUntil(const std::function<bool()>& done, double seconds) {
  const auto end = Clock::now() + std::chrono::duration<double>(seconds);
  auto last = Clock::now();
  while (Clock::now() < end && !done()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(16));
    const auto now = Clock::now();
    // The step gets the time that really passed, not a fixed 16 ms: after a slow frame of 40 ms it
    // is 0.04. The exchange moves the last time forward in the same expression.
    Frame::Step(std::chrono::duration<float>(now - std::exchange(last, now)).count());
  }
  return done();
}

// The screen connects at once; without a picture to draw, the window stays until the developer closes it.
int RunScreen(const CommandLine& line) {
  Screen::Resize(line.width, line.height);
  std::optional<GameWindow> window;
  // With a picture to draw, no window is made and StepScreenUntil advances the frames instead.
  if (line.shot.empty()) window.emplace(line.width, line.height, false);
  const Ref<SceneObject> root = SceneObject::Create("DebugClientScreen");
  const Ref<DebugClientScreen> screen = root->AddComponent<DebugClientScreen>();
  screen->Build(line.address, line.port, line.pairingCode);
  // Here the option names a folder, whereas Run takes it as the file itself.
  if (!line.logFile.empty()) screen->logFolder = line.logFile;
  const bool connected = screen->Connect();
  if (window) {
    window->Run();
    return 0;
  }
  if (!connected) fmt::print(stderr, "No debug server answers at {}:{}\n", line.address, line.port);
  // Without a connection the wait for a menu is skipped, yet the picture is still drawn and the
  // exit code is 1.
  if (connected && !StepScreenUntil([&] { return screen->IsBuilt(); }, kAnswerSeconds))
    fmt::print(stderr, "The game sent no menu\n");
  // The inspectors' first values follow the menu within a second.
  StepScreenUntil([] { return false; }, 1.5);
  if (!line.tab.empty()) screen->OpenTab(line.tab);
  if (!line.search.empty()) screen->FilterContent(line.search);
  if (!line.view.empty()) {
    const auto& inspectors = screen->Client().Inspectors();
    // The name must match exactly, and the first match wins. Its distance from the start is the
    // index that the viewer takes; an unknown name leaves the viewer alone.
    const auto found = std::ranges::find(inspectors, line.view, &DebugClient::Inspector::displayName);
    if (found != inspectors.end()) screen->ViewInspector(static_cast<size_t>(found - inspectors.begin()));
  }
  // The screen gets a few frames to show the chosen tab, filter and value before the picture is
  // taken.
  StepScreenUntil([] { return false; }, 0.3);
  SaveScreenshot(line.shot);
  fmt::print("saved the screen to {}\n", line.shot);
  Destroy(root);
  Frame::Shutdown();
  return connected ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  CommandLine line;
  CLI::App app{"Drives the debug menu of a running game"};
  app.add_option("--address", line.address,
                 "The game's address; its debug server listens on this machine alone "
                 "unless its settings name another");
  app.add_option("--port", line.port, "The debug server's port");
  app.add_option("--code", line.pairingCode,
                 "The pairing code that the game's overlay shows at each start; without it, the one that the game "
                 "keeps in its data folder");
  app.add_option("--data", line.dataFolder, "The game's data folder, where it keeps the pairing code");
  app.add_option("--press", line.presses, "Presses a button by its operation's name, as DEBUGAddGems");
  app.add_option("--search", line.search, "Shows only the entries whose names hold the text");
  app.add_option("--download-log", line.logFile, "Saves the game's whole log to the file");
  app.add_option("--watch", line.watchSeconds, "Shows the game's new log lines for so many seconds");
  app.add_flag("--quiet", line.quiet, "Does not show the menu");
  app.add_flag("--screen", line.screen,
               "Shows the menu on a screen of its own; --download-log then names the folder for the log");
  app.add_option("--width", line.width, "The screen's width");
  app.add_option("--height", line.height, "The screen's height");
  app.add_option("--tab", line.tab, "The tab that the screen opens");
  app.add_option("--view", line.view, "The inspector whose value the screen's viewer shows");
  app.add_option("--shot", line.shot, "Draws the screen once to this picture instead of opening a window");
  // On a wrong option or a call for help, this macro returns from main, so nothing is connected.
  CLI11_PARSE(app, argc, argv);
  // A code given by hand wins over the stored one. This has to follow the parsing, which sets the
  // data folder.
  if (line.pairingCode.empty()) {
    line.pairingCode = DebugServer::ReadPairingCode(line.dataFolder.empty() ? Platform::UserDataFolder()
                                                                            : std::filesystem::path(line.dataFolder));
  }
  // The presses, the watch and the quiet flag are read by Run alone; the size, tab, view and
  // picture by RunScreen alone.
  return line.screen ? RunScreen(line) : Run(line);
}
