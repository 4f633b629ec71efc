// What a remote debug client is told of the menu: every entry of every tab, with the name of the operation behind it,
// and the inspectors whose values are streamed to it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/fields.h"

ENUM(DebugCommandType, Button, Slider, Dropdown, Input, Label);
ENUM(DebugUIDataParseType, String, Float, Integer);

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

struct DebugUIInitData {
  std::vector<DebugUITabData> debugTabs;
  FIELDS(debugTabs)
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
  std::function<std::string()> inspectorGetterFunc;
  FIELDS(inspectorName, inspectorValue)
};

struct DebugInspectorData {
  std::vector<DebugInspectorItemData> inspectorList;
  FIELDS(inspectorList)
};
