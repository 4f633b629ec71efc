// The records of the remote debug protocol, shared by the game and the desktop client. Each travels as its JSON
// followed by the terminator; a text field that carries another record carries that record's JSON.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/fields.h"

ENUM(DebugCommandType, Button, Slider, Dropdown, Input, Label, DownloadLog);
ENUM(DebugUIDataWrapperType, UI, Inspector, Log, FullLog, SliderValChange, DropdownValChange, InputValChange);
ENUM(DebugUIDataParseType, String, Float, Integer, Boolean, None);

// Every message of the game to the client.
struct DebugUIDataWrapper {
  DebugUIDataWrapperType type = DebugUIDataWrapperType::UI;
  std::string data;
  FIELDS(type, data)
};

// Every message of the client to the game: the entry's operation by name, and the value it is given.
struct DebugCommand {
  DebugCommandType type = DebugCommandType::Button;
  DebugUIDataParseType parseType = DebugUIDataParseType::None;
  std::string data;
  std::string data2;
  FIELDS(type, parseType, data, data2)
};

struct DebugUIItemData {
  DebugCommandType itemType = DebugCommandType::Button;
  std::string itemName;
  std::string itemVal;  // The callback's name, or the JSON of the entry's own record.
  FIELDS(itemType, itemName, itemVal)
};

struct DebugUITabData {
  std::string tabName;
  std::vector<DebugUIItemData> debugItems;
  FIELDS(tabName, debugItems)
};

// One line of the log console. The kinds are numbered as the client expects them.
struct DebugLogEntry {
  static constexpr int kError = 0, kWarning = 2, kLog = 3;
  int32_t type = kLog;
  float time = 0;
  std::string logMessage;
  std::string stackTrace;
  std::string firstLineOfLogMessage;
  FIELDS(type, time, logMessage, stackTrace, firstLineOfLogMessage)
};

struct DebugUIInitData {
  std::vector<DebugUITabData> debugTabs;
  std::vector<DebugLogEntry> logs;
  FIELDS(debugTabs, logs)
};

struct DebugUISliderData {
  std::string callbackName;
  float minVal = 0;
  float maxVal = 1;
  float initialVal = 0;
  FIELDS(callbackName, minVal, maxVal, initialVal)
};

struct DebugUIDropdownData {
  std::string callbackName;
  std::vector<std::string> options;
  int32_t initialIndex = 0;
  FIELDS(callbackName, options, initialIndex)
};

struct DebugUIInputData {
  std::string editCallbackName;
  std::string displayCallbackName;
  DebugUIDataParseType inputType = DebugUIDataParseType::String;
  FIELDS(editCallbackName, displayCallbackName, inputType)
};

struct DebugInspectorItemData {
  std::string inspectorName;
  std::string inspectorValue = "-";
  std::function<std::string()> inspectorGetterFunc;  // Stays on the device.
  FIELDS(inspectorName, inspectorValue)
};

struct DebugInspectorData {
  std::vector<DebugInspectorItemData> inspectorList;
  FIELDS(inspectorList)
};

struct DebugSliderValChange {
  std::string sliderName;
  float sliderValue = 0;  // The slider's position, from 0 to 1.
  float sliderMaxValue = 0;
  FIELDS(sliderName, sliderValue, sliderMaxValue)
};

struct DebugDropdownValChange {
  std::string dropdownName;
  int32_t dropdownValue = 0;
  FIELDS(dropdownName, dropdownValue)
};

struct DebugInputValChange {
  std::string inputCallbackName;
  std::string inputValue;
  FIELDS(inputCallbackName, inputValue)
};

// A client's first message: the pairing code that the game shows in its overlay and writes to its log. Until it has
// come, and matched, the game sends nothing and runs nothing.
struct DebugPairing {
  std::string pairingCode;
  FIELDS(pairingCode)
};
