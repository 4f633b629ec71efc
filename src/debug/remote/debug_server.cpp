#include "debug/remote/debug_server.h"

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

std::optional<float> ParseFloat(const std::string& text) {
  float value = 0;
  std::istringstream in(text);
  in.imbue(std::locale::classic());
  if (!(in >> value) || !(in >> std::ws).eof() || !std::isfinite(value)) return std::nullopt;
  return value;
}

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
  listening = true;
  thread = std::thread([this] { Listen(); });
}

uint16_t DebugServer::Port() const { return listener ? listener->Port() : 0; }

// One client at a time; another that connects meanwhile waits in the backlog.
void DebugServer::Listen() {
  while (auto client = listener->Accept()) Serve(std::move(client));
  listening = false;
}

std::optional<std::string> DebugServer::Pair(TcpConnection& client) const {
  client.SetReadTimeout(kPairingTimeout);
  std::string received;
  while (received.size() < kMaxPairingBytes) {
    const std::string bytes = client.ReadSome(kMaxPairingBytes - received.size());
    if (bytes.empty()) return std::nullopt;
    received += bytes;
    const size_t end = received.find(DebugMessageFramer::kTerminator);
    if (end == std::string::npos) continue;
    // Digests of equal length, compared in constant time, tell nothing of how near a guess came.
    const auto pairing = FromJson<DebugPairing>(std::string_view(received).substr(0, end));
    if (!pairing || !SameSecret(Digest(pairing->pairingCode), Digest(pairingCode))) return std::nullopt;
    client.SetReadTimeout(std::chrono::milliseconds(0));
    return received.substr(end + DebugMessageFramer::kTerminator.size());
  }
  return std::nullopt;
}

// The client is held apart until it pairs: nothing is ever sent to it, and a shutdown can still end its read.
void DebugServer::Serve(std::unique_ptr<TcpConnection> accepted) {
  const std::shared_ptr<TcpConnection> client = std::move(accepted);
  {
    const std::lock_guard lock(connectionMutex);
    if (stopping) return;
    unpaired = client;
  }
  const std::optional<std::string> afterPairing = Pair(*client);
  {
    const std::lock_guard lock(connectionMutex);
    unpaired.reset();
    if (stopping) return;
    if (afterPairing) connection = client;
  }
  if (!afterPairing) {
    Log::Warning("The debug server turned away a client from {} that did not give its pairing code",
                 client->PeerAddress());
    client->Close();
    return;
  }
  DebugUIInitData initData = uiInitData;
  size_t total = 0;
  if (console) initData.logs = console->EntriesSince(0, total);
  logsSent = total;
  SendMessage(DebugUIDataWrapperType::UI, ToJson(initData));
  clientConnected = true;

  std::shared_ptr<TcpConnection> reading;
  {
    const std::lock_guard lock(connectionMutex);
    reading = connection;
  }
  DebugMessageFramer framer;
  framer.Append(*afterPairing);
  for (std::string bytes; reading && !(bytes = reading->ReadSome(kReadBytes)).empty();) {
    framer.Append(bytes);
    const std::lock_guard lock(queueMutex);
    while (framer.HasMessage()) pendingMessages.push_back(framer.TakeMessage());
  }
  clientConnected = false;
  const std::lock_guard lock(connectionMutex);
  if (connection) connection->Close();
  connection.reset();
}

std::function<void()> DebugServer::TakePendingCommand() {
  const std::lock_guard lock(queueMutex);
  if (pendingMessages.empty()) return {};
  std::string message = std::move(pendingMessages.front());
  pendingMessages.pop_front();
  return [this, message = std::move(message)] { HandleMessage(message); };
}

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
      if (const auto position = ParseFloat(command->data2)) menu->SetLocalSliderValue(command->data, *position);
      break;
    case DebugCommandType::Dropdown:
      if (const auto index = ParseInt(command->data2)) menu->RunDropdown(command->data, *index);
      break;
    case DebugCommandType::Input: menu->RunInput(command->data, command->data2); break;
    case DebugCommandType::DownloadLog: SendLogFile(); break;
    case DebugCommandType::Label: break;
  }
}

// The listener and the client's connection are shut first, which ends the thread's blocked calls.
void DebugServer::Shutdown() {
  if (listener) listener->Close();
  {
    const std::lock_guard lock(connectionMutex);
    stopping = true;
    if (connection) connection->Close();
    if (unpaired) unpaired->Close();
  }
  if (thread.joinable()) thread.join();
  listener.reset();
  clientConnected = false;
}
