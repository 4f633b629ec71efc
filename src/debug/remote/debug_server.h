// Lets a debug client on another machine see the menu and trigger its entries. Commands it receives wait for the main
// thread, which runs them in the menu's frame step.
#pragma once

#include <functional>
#include <string>

#include "debug/remote/debug_ui_data.h"

class DebugHandler;

class DebugServer {
 public:
  DebugUIInitData uiInitData;
  DebugInspectorData inspectorData;
  // Writes the whole log to the file it is given; the client's log download reads that file.
  std::function<void(const std::string& path)> exportLogAction;

  void Init(DebugHandler* handler, const std::string& ipAddress);
  bool IsInitialized() const;
  // A client is connected.
  bool CanSend() const;
  // The oldest command waiting for the main thread, taken out of the queue; empty when none waits.
  std::function<void()> TakePendingCommand();
  void SendInspectorData();
  void SendSliderChange(const std::string& callbackName, float position, float maxValue);
  void SendDropdownChange(const std::string& callbackName, int index);
  void SendInputChange(const std::string& callbackName, const std::string& text);
  void Shutdown();
};
