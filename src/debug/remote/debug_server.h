// Lets a debug client on the developer's desktop see the menu and trigger its entries. It listens only where a
// developer's settings ask, on loopback unless they name another address. Whoever reaches it could run cheats, wipe the
// save and read the log, so a client must first send the pairing code that the game shows and logs; until then it
// gets nothing, and a wrong code closes its connection. One client is served at a time: once paired it gets every tab
// and the log, then a stream of inspector values, new log lines and local changes. What it sends is
// split into messages and queued; the main thread runs them in the menu's frame step, and runs only the entries that
// the menu registered, each by a command of its own kind. A client that gives its code as it connects, as the
// developer's does, is judged before the next connection is taken, so no stranger who comes after it, however many and
// however often, can take its place. Others wait for their pairing side by side, each for ten seconds at most, so that
// strangers who connect and say nothing neither delay the developer's client nor keep it out; a client that pairs
// while another is served takes its place.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "debug/remote/debug_ui_data.h"
#include "debug/remote/pending_pairing.h"

class DebugConsole;
class DebugManager;
class TcpConnection;
class TcpListener;

class DebugServer {
 public:
  static constexpr uint16_t kPort = 9293;
  static constexpr size_t kReadBytes = 4096;
  static constexpr const char* kLogFileName = "logFile.txt";
  // In the data folder, readable by its owner alone: the log, which other users of the machine may read, never holds
  // the pairing code.
  static constexpr const char* kPairingCodeFileName = "debug_pairing_code";
  // A client that has not paired by then, or has sent that much without a whole pairing message, is let go.
  static constexpr std::chrono::seconds kPairingTimeout{10};
  static constexpr size_t kMaxPairingBytes = PendingPairing::kMostBytes;
  // Clients that wait side by side for their pairing message, or the rest of it; a newcomer beyond them lets the one
  // that has waited longest go, so that strangers who hold their connections never keep a client out.
  static constexpr size_t kMostUnpaired = 8;
  // Strangers may knock as often as they like, and the log must not fill the disk that holds the save: the clients
  // turned away reach it at most once in this time, counted.
  static constexpr std::chrono::seconds kRefusalLogInterval{1};

  DebugUIInitData uiInitData;
  DebugInspectorData inspectorData;
  // Writes the whole log to the file it is given; the client's log download reads that file.
  std::function<void(const std::string& path)> exportLogAction;

  // The code written for the desk's tool to read; false when it could not be written.
  static bool KeepPairingCode(const std::filesystem::path& folder, const std::string& code);
  // Empty when there is none.
  static std::string ReadPairingCode(const std::filesystem::path& folder);

  DebugServer();
  ~DebugServer();
  DebugServer(const DebugServer&) = delete;
  DebugServer& operator=(const DebugServer&) = delete;

  // Starts the listening thread. Port 0 takes a free port, for tests; an address that is not this machine's, or an
  // empty pairing code, leaves the server initialised and unreachable.
  void Init(DebugManager* menu, DebugConsole* console, const std::string& ipAddress, const std::string& pairingCode,
            uint16_t port = kPort);
  bool IsInitialized() const { return initialized; }
  bool IsListening() const { return listening; }
  uint16_t Port() const;
  // A client is connected.
  bool CanSend() const { return clientConnected; }
  // The oldest command waiting for the main thread, taken out of the queue; empty when none waits.
  std::function<void()> TakePendingCommand();
  // Main thread, each frame: the log lines added since the last ones sent.
  void SendNewLogs();
  void SendInspectorData();
  void SendSliderChange(const std::string& callbackName, float position, float maxValue);
  void SendDropdownChange(const std::string& callbackName, int index);
  void SendInputChange(const std::string& callbackName, const std::string& text);
  // Runs one received message; whatever does not parse or names no entry of its kind changes nothing.
  void HandleMessage(const std::string& message);
  void Shutdown();

 private:
  // A connection from its acceptance to its end, on a thread of its own.
  struct Visitor {
    explicit Visitor(std::shared_ptr<TcpConnection> link) : link(link), pairing(std::move(link)) {}
    std::shared_ptr<TcpConnection> link;
    PendingPairing pairing;
    std::thread thread;
    bool paired = false;
    std::atomic<bool> done{false};
  };

  // The clients turned away, told in the log at most once an interval: the first at once, the rest as a count when
  // the next one comes after the interval, or when the server shuts down.
  class Refusals {
   public:
    void Note(const std::string& address);
    void Flush();

   private:
    static void Tell(size_t count, const std::string& address);

    std::mutex mutex;
    std::optional<std::chrono::steady_clock::time_point> lastTold;
    size_t untold = 0;
    std::string lastAddress;
  };

  void Listen();
  // Joins the threads of the visitors that have left.
  void ForgetThoseWhoLeft();
  // Lets the client that has waited longest go when there is no room for another to wait.
  void MakeRoomForAnother();
  // Serves the client when it paired, with what it sent after its pairing message.
  void Visit(Visitor& visitor, const std::optional<std::string>& afterPairing);
  void Serve(const std::shared_ptr<TcpConnection>& client, const std::string& afterPairing);
  // What the client sent after its pairing message, or nothing when it did not pair.
  std::optional<std::string> Pair(PendingPairing& pairing) const;
  void SendMessage(DebugUIDataWrapperType type, const std::string& data);
  void SendLogFile();

  DebugManager* menu = nullptr;
  DebugConsole* console = nullptr;
  std::string pairingCode;
  std::unique_ptr<TcpListener> listener;
  std::thread thread;
  std::mutex connectionMutex;
  std::shared_ptr<TcpConnection> connection;  // The paired client that is served.
  std::list<std::unique_ptr<Visitor>> visitors;
  std::mutex queueMutex;
  std::deque<std::string> pendingMessages;
  std::atomic<bool> initialized{false}, listening{false}, clientConnected{false}, stopping{false};
  std::atomic<size_t> logsSent{0};
  Refusals refusals;
};
