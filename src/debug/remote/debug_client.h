// The developer's side of the remote debug protocol: it connects to a game's debug server, keeps the menu that the
// game sends with the latest inspector values, log lines and value changes, and sends a command for each entry that
// the developer uses. A message that does not read, or names an entry or a position that the menu lacks, changes
// nothing. Its listening thread only reads and queues; Update handles what came, on the caller's thread.
#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "debug/remote/debug_ui_data.h"

class TcpConnection;

class DebugClient {
 public:
  struct Inspector {
    std::string displayName;
    std::string value = "-";
  };
  struct Slider {
    std::string displayName;
    DebugUISliderData data;
    float position = 0;
  };
  struct Dropdown {
    std::string displayName;
    DebugUIDropdownData data;
    int index = 0;
  };
  struct Input {
    std::string displayName;
    DebugUIInputData data;
    std::string shown = "-";
  };

  DebugClient();
  ~DebugClient();
  DebugClient(const DebugClient&) = delete;
  DebugClient& operator=(const DebugClient&) = delete;

  // Sends the pairing code before anything else: a game that finds it wrong closes the connection unanswered. False
  // when nothing answers at the address.
  bool Connect(const std::string& address, uint16_t port, const std::string& pairingCode);
  bool IsConnected() const;
  void Disconnect();
  // Handles every message that came since the last call, in arrival order.
  void Update();
  void HandleMessage(const std::string& message);

  bool UiReady() const { return uiReady; }
  // How many menus have come: a game that is connected to again sends its menu anew.
  int MenusReceived() const { return menusReceived; }
  const std::vector<DebugUITabData>& Tabs() const { return tabs; }
  const std::vector<Inspector>& Inspectors() const { return inspectors; }
  const std::vector<DebugLogEntry>& Logs() const { return logs; }
  const std::map<std::string, Slider>& Sliders() const { return sliders; }
  const std::map<std::string, Dropdown>& Dropdowns() const { return dropdowns; }
  const std::map<std::string, Input>& Inputs() const { return inputs; }
  const std::string& LastMessage() const { return lastMessage; }
  // Where a downloaded log goes; the desktop screen asks the developer for the file.
  std::function<void(const std::string& log)> onFullLog;

  void PressButton(const std::string& callbackName);
  void MoveSlider(const std::string& callbackName, float position);
  void ChooseOption(const std::string& callbackName, int index);
  // An empty edit shows "-" and sends nothing to the game.
  void SubmitInput(const std::string& callbackName, const std::string& text);
  void DownloadLog();
  void Send(const DebugCommand& command);

  // Each tab with the display names of its entries that hold the text in any letter case; all of them when it is
  // empty.
  std::map<std::string, std::vector<std::string>> FilterContent(const std::string& text) const;
  // A message as a person reads it: its kind, then its text with the protocol's escapes undone; a log line by its
  // first line and a whole log by its size. A message that does not read stays as it came.
  static std::string ReadableMessage(const std::string& message);
  // Indented on several lines, four spaces a level, for the text viewer.
  static std::string FormatJson(const std::string& text);
  // What the text viewer shows: the formatted text when it is longer, the text itself otherwise.
  static std::string ViewerText(const std::string& content);

 private:
  void Read();
  void BuildMenu(const std::string& data);

  std::unique_ptr<TcpConnection> connection;
  std::thread thread;
  std::mutex mutex;
  std::deque<std::string> pending;
  std::vector<DebugUITabData> tabs;
  std::vector<Inspector> inspectors;
  std::vector<DebugLogEntry> logs;
  std::map<std::string, Slider> sliders;
  std::map<std::string, Dropdown> dropdowns;
  std::map<std::string, Input> inputs;
  std::string lastMessage;
  bool uiReady = false;
  int menusReceived = 0;
};
