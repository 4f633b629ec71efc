/*
 * Accepts clients on a listening thread, gives each one it keeps a thread of its own, and passes
 * their commands to the caller's thread through a queue. A client goes through Pair first; Serve
 * then sends the initial data and queues every message it reads, and TakePendingCommand wraps the
 * oldest in a function that ends in HandleMessage. While the threads run, connectionMutex guards
 * the visitors and the served connection, and queueMutex guards the queued messages. Shutdown
 * closes the connections before it joins the threads, and the destructor calls it too.
 */
#include "debug/remote/debug_server.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "debug/debug_console.h"
#include "debug/debug_manager.h"
#include "debug/remote/debug_message_framer.h"
#include "engine/core/json.h"
#include "platform/connection/secrets.h"
#include "platform/net/tcp_link.h"
#include "platform/platform.h"

namespace {

// The classic locale keeps the decimal point a dot whatever the machine's settings. The whole text
// has to be one finite number: "0.5 " passes, as trailing spaces are skipped, while "0.5x" gives
// nothing.
std::optional<float> ParseFloat(const std::string& text) {
  float value = 0;
  std::istringstream in(text);
  in.imbue(std::locale::classic());
  if (!(in >> value) || !(in >> std::ws).eof() || !std::isfinite(value)) return std::nullopt;
  return value;
}

// std::stoi throws both for text without a number and for one out of range, and the catch turns
// either into nothing. It also stops quietly at the first odd character, hence the length check:
// "12x" uses 2 of 3 characters and is refused.
std::optional<int> ParseInt(const std::string& text) {
  try {
    size_t used = 0;
    const int value = std::stoi(text, &used);
    if (used != text.size()) return std::nullopt;
    return value;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace

// Made afresh each time, so that a file left with wider rights by anything else does not keep them.
bool DebugServer::KeepPairingCode(const std::filesystem::path& folder, const std::string& code) {
  const std::filesystem::path file = folder / kPairingCodeFileName;
  std::error_code ignored;
  std::filesystem::remove(file, ignored);
  // O_EXCL makes this fail if a file is still there, so an error of the removal above need not be
  // looked at. The mode lets the owner alone read and write.
  const int descriptor = open(file.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (descriptor < 0) return false;
  const bool written = write(descriptor, code.data(), code.size()) == static_cast<ssize_t>(code.size());
  // close stands first so that the descriptor is released even when the write failed or was short.
  return close(descriptor) == 0 && written;
}

std::string DebugServer::ReadPairingCode(const std::filesystem::path& folder) {
  std::ifstream file(folder / kPairingCodeFileName, std::ios::binary);
  std::string code;
  // A file that did not open leaves the code empty, and only the first line is read.
  std::getline(file, code);
  return code;
}

DebugServer::DebugServer() = default;
DebugServer::~DebugServer() { Shutdown(); }

void DebugServer::Init(DebugManager* inMenu, DebugConsole* inConsole, const std::string& ipAddress,
                       const std::string& inPairingCode, uint16_t port) {
  menu = inMenu;
  console = inConsole;
  pairingCode = inPairingCode;
  clientConnected = false;
  initialized = true;
  if (pairingCode.empty()) {
    Log::Warning("The debug server will not listen on {}:{} without a pairing code", ipAddress, port);
    return;
  }
  listener = TcpListener::Listen(ipAddress, port);
  if (!listener) {
    Log::Warning("The debug server cannot listen on {}:{}", ipAddress, port);
    return;
  }
  // Set before the thread starts, since Listen clears it at its end and a later set here could
  // undo that.
  listening = true;
  thread = std::thread([this] { Listen(); });
}

uint16_t DebugServer::Port() const { return listener ? listener->Port() : 0; }

// A client whose whole pairing message came with its connection, as the developer's does, is judged before the next
// connection is taken, so that no stranger who comes after it can take its place; only the others wait side by side.
void DebugServer::Listen() {
  while (auto accepted = listener->Accept()) {
    auto visitor = std::make_unique<Visitor>(std::move(accepted));
    std::optional<std::string> afterPairing;
    const bool judged = visitor->pairing.HasSaidItAll();
    // Judged outside the lock, so connectionMutex is not held while the code is checked.
    if (judged) afterPairing = Pair(visitor->pairing);
    if (judged && !afterPairing) {
      refusals.Note(visitor->link->PeerAddress());
      visitor->link->Close();
    }
    const std::lock_guard lock(connectionMutex);
    // Shutdown sets stopping under this same lock, so a visitor is either already in the list that
    // Shutdown closes and joins, or never gets a thread.
    if (stopping) break;
    ForgetThoseWhoLeft();
    if (judged && !afterPairing) continue;
    if (!judged) MakeRoomForAnother();
    // The reference given to the thread stays good because the list owns the visitor by pointer
    // and drops it only after its thread is joined.
    Visitor& waiting = *visitors.emplace_back(std::move(visitor));
    waiting.paired = judged;
    waiting.thread = std::thread([this, &waiting, judged, afterPairing = std::move(afterPairing)] {
      Visit(waiting, judged ? afterPairing : Pair(waiting.pairing));
    });
  }
  listening = false;
}

// The caller holds connectionMutex. Visit sets done as its last step, so the join waits only for a
// thread that is already returning.
void DebugServer::ForgetThoseWhoLeft() {
  std::erase_if(visitors, [](const std::unique_ptr<Visitor>& visitor) {
    if (!visitor->done) return false;
    visitor->thread.join();
    return true;
  });
}

// One whose pairing message has come meanwhile is about to be judged, and is not the one let go.
void DebugServer::MakeRoomForAnother() {
  const auto waiting = [](const std::unique_ptr<Visitor>& visitor) {
    return !visitor->paired && visitor->link->IsOpen();
  };
  // With eight open and unpaired, the first in the list that has not sent its whole message is
  // closed; the list is in order of arrival, so that is the oldest. If all eight have sent theirs,
  // none is closed and the newcomer is still added.
  if (static_cast<size_t>(std::ranges::count_if(visitors, waiting)) < kMostUnpaired) return;
  const auto longest = std::ranges::find_if(visitors, [&](const std::unique_ptr<Visitor>& visitor) {
    return waiting(visitor) && !visitor->pairing.HasSaidItAll();
  });
  if (longest != visitors.end()) (*longest)->link->Close();
}

// Within the pairing time as a whole, however slowly the bytes come.
std::optional<std::string> DebugServer::Pair(PendingPairing& pairing) const {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline = Clock::now() + kPairingTimeout;
  // A reference to the pairing's own buffer, so the search sees what each Hear adds.
  const std::string& heard = pairing.Heard();
  size_t end = std::string::npos;
  while ((end = heard.find(DebugMessageFramer::kTerminator)) == std::string::npos) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0 || !pairing.Hear(left)) return std::nullopt;
  }
  // Digests of equal length, compared in constant time, tell nothing of how near a guess came.
  const auto code = FromJson<DebugPairing>(std::string_view(heard).substr(0, end));
  if (!code || !SameSecret(Digest(code->pairingCode), Digest(pairingCode))) return std::nullopt;
  // An empty string is still a success, of a client that sent nothing more yet; only nullopt means
  // it did not pair.
  return heard.substr(end + DebugMessageFramer::kTerminator.size());
}

// Nothing is ever sent to a client before it pairs, and a shutdown can still end its read.
void DebugServer::Visit(Visitor& visitor, const std::optional<std::string>& afterPairing) {
  const std::shared_ptr<TcpConnection> client = visitor.link;
  bool served = false;
  if (afterPairing) {
    const std::lock_guard lock(connectionMutex);
    if (!stopping) {
      visitor.paired = served = true;
      // Closing the earlier client ends its read. Its Serve then finds another connection in place
      // and leaves the shared state alone.
      if (connection) connection->Close();
      connection = client;
    }
  }
  if (served) {
    Serve(client, *afterPairing);
  } else {
    // A client that paired but met a shutdown is closed without being counted as refused.
    if (!afterPairing) refusals.Note(client->PeerAddress());
    client->Close();
  }
  visitor.done = true;
}

void DebugServer::Serve(const std::shared_ptr<TcpConnection>& client, const std::string& afterPairing) {
  // Copied without a lock, so the initial data has to be complete before a client can pair.
  DebugUIInitData initData = uiInitData;
  size_t total = 0;
  if (console) initData.logs = console->EntriesSince(0, total);
  // Lines up to this total go out with the initial data, and SendNewLogs carries on from there.
  logsSent = total;
  SendMessage(DebugUIDataWrapperType::UI, ToJson(initData));
  clientConnected = true;

  DebugMessageFramer framer;
  // These bytes may hold the start of a command, so they go in ahead of the first read to keep it
  // whole.
  framer.Append(afterPairing);
  for (std::string bytes; !(bytes = client->ReadSome(kReadBytes)).empty();) {
    framer.Append(bytes);
    const std::lock_guard lock(queueMutex);
    while (framer.HasMessage()) pendingMessages.push_back(framer.TakeMessage());
  }
  client->Close();
  const std::lock_guard lock(connectionMutex);
  // A client that paired meanwhile has taken the place.
  if (connection != client) return;
  connection.reset();
  clientConnected = false;
}

// Refusals at 0, 0.2, 0.5 and 1.3 seconds give two log lines: the first at once, with a count of
// 1, and the last with a count of 3.
void DebugServer::Refusals::Note(const std::string& address) {
  const auto now = std::chrono::steady_clock::now();
  size_t count = 0;
  {
    const std::lock_guard lock(mutex);
    ++untold;
    lastAddress = address;
    if (lastTold && now - *lastTold < kRefusalLogInterval) return;
    lastTold = now;
    count = std::exchange(untold, 0);
  }
  // Outside the lock: a watcher of the log may take its time.
  Tell(count, address);
}

// Ignores the interval, so refusals counted since the last line are not lost at the end.
void DebugServer::Refusals::Flush() {
  size_t count = 0;
  std::string address;
  {
    const std::lock_guard lock(mutex);
    count = std::exchange(untold, 0);
    address = lastAddress;
  }
  if (count > 0) Tell(count, address);
}

void DebugServer::Refusals::Tell(size_t count, const std::string& address) {
  if (count == 1) {
    Log::Warning("The debug server turned away a client from {} that did not give its pairing code", address);
  } else {
    Log::Warning("The debug server turned away {} clients that did not give their pairing code, the last from {}",
                 count, address);
  }
}

// The message is moved into the returned function, so the lock is released before the command
// runs. The function holds this server's pointer and must not outlive it.
std::function<void()> DebugServer::TakePendingCommand() {
  const std::lock_guard lock(queueMutex);
  if (pendingMessages.empty()) return {};
  std::string message = std::move(pendingMessages.front());
  pendingMessages.pop_front();
  return [this, message = std::move(message)] { HandleMessage(message); };
}

// The lock covers only the copy of the pointer, so a long write does not keep others from
// replacing or closing the connection; the copy keeps it alive meanwhile. The data, often JSON
// itself, travels as a string inside the wrapper's JSON.
void DebugServer::SendMessage(DebugUIDataWrapperType type, const std::string& data) {
  std::shared_ptr<TcpConnection> target;
  {
    const std::lock_guard lock(connectionMutex);
    target = connection;
  }
  // A client that went away misses the message; its reading side notices and ends the connection.
  if (target && target->IsOpen()) target->WriteAll(DebugMessageFramer::Frame(ToJson(DebugUIDataWrapper{type, data})));
}

void DebugServer::SendNewLogs() {
  if (!clientConnected || !console) return;
  size_t total = 0;
  for (const DebugLogEntry& entry : console->EntriesSince(logsSent, total))
    SendMessage(DebugUIDataWrapperType::Log, ToJson(entry));
  logsSent = total;
}

void DebugServer::SendInspectorData() {
  if (clientConnected) SendMessage(DebugUIDataWrapperType::Inspector, ToJson(inspectorData));
}

void DebugServer::SendSliderChange(const std::string& callbackName, float position, float maxValue) {
  // Needs no check for a client: without a connection, SendMessage drops it.
  SendMessage(DebugUIDataWrapperType::SliderValChange, ToJson(DebugSliderValChange{callbackName, position, maxValue}));
}

void DebugServer::SendDropdownChange(const std::string& callbackName, int index) {
  SendMessage(DebugUIDataWrapperType::DropdownValChange, ToJson(DebugDropdownValChange{callbackName, index}));
}

void DebugServer::SendInputChange(const std::string& callbackName, const std::string& text) {
  SendMessage(DebugUIDataWrapperType::InputValChange, ToJson(DebugInputValChange{callbackName, text}));
}

void DebugServer::SendLogFile() {
  const std::string path = (Platform::DataFolder() / kLogFileName).string();
  // The export has to come before the read, as it writes the file read below. When the file cannot
  // be opened, the client gets an empty log.
  if (exportLogAction) exportLogAction(path);
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  SendMessage(DebugUIDataWrapperType::FullLog, text.str());
}

void DebugServer::HandleMessage(const std::string& message) {
  const std::optional<DebugCommand> command = FromJson<DebugCommand>(message);
  if (!command || !menu) return;
  switch (command->type) {
    case DebugCommandType::Button: menu->RunButton(command->data); break;
    case DebugCommandType::Slider:
      // The value arrives as text; one that does not parse leaves the slider as it is.
      if (const auto position = ParseFloat(command->data2)) menu->SetLocalSliderValue(command->data, *position);
      break;
    case DebugCommandType::Dropdown:
      if (const auto index = ParseInt(command->data2)) menu->RunDropdown(command->data, *index);
      break;
    case DebugCommandType::Input: menu->RunInput(command->data, command->data2); break;
    case DebugCommandType::DownloadLog: SendLogFile(); break;
    // A label has nothing to run.
    case DebugCommandType::Label: break;
  }
}

// The listener and every connection are shut first, which ends the threads' blocked calls.
void DebugServer::Shutdown() {
  if (listener) listener->Close();
  {
    const std::lock_guard lock(connectionMutex);
    stopping = true;
    for (const auto& visitor : visitors) visitor->link->Close();
  }
  // The listening thread is joined first, as it alone adds and removes visitors; after that the
  // list can be walked without the lock. Holding the lock here would deadlock, because Visit and
  // Serve take it on their way out. A second call finds nothing left to close or join.
  if (thread.joinable()) thread.join();
  for (const auto& visitor : visitors) visitor->thread.join();
  visitors.clear();
  refusals.Flush();
  connection.reset();
  listener.reset();
  clientConnected = false;
}
