// The developer's debug menu and overlay (Zoq::Debug): a sliding panel of tabs built in code on a canvas of its own, a
// registry of every entry for a remote client, and the overlay of version, frame time, address and memory. Nothing is
// built until the debug handler's initialisation runs, which only a developer setting asks for.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "debug/remote/debug_ui_data.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

class Canvas;
class DebugHandler;
class DebugServer;
class SceneObject;
class Text;

// The content kinds of a typed input, as the tabs use them.
ENUM(DebugInputType, Standard, IntegerNumber, DecimalNumber, Alphanumeric);

class DebugManager {
 public:
  using Action = std::function<void()>;
  using Getter = std::function<std::string()>;

  struct ContainerInfo {
    std::string name;
    Vec2 size{0};
    Ref<SceneObject> root;
    std::vector<Ref<SceneObject>> items;
  };

  DebugManager();
  ~DebugManager();

  // Each callback comes with its name, which is the name of the handler operation that it runs: remote commands use it.
  void Init(std::function<void(const std::string& path)> exportLogAction);
  void SetVersion(const std::string& version);
  void AddButton(const std::string& displayName, const std::string& callbackName, Action callback,
                 const std::string& tabName, bool searchable = false);
  void AddSlider(const std::string& displayName, const std::string& callbackName, std::function<void(float)> callback,
                 float minValue, float maxValue, float initialValue, const std::string& tabName);
  void AddDropdown(const std::string& displayName, const std::string& callbackName, std::function<void(int)> callback,
                   const std::vector<std::string>& options, int initialIndex, const std::string& tabName);
  void AddInspector(const std::string& displayName, const std::string& getterName, Getter getter,
                    const std::string& tabName);
  void AddInput(const std::string& displayName, const std::string& callbackName,
                std::function<void(const std::string&)> finishEditCallback, const std::string& displayCallbackName,
                Getter displayCallback, DebugInputType inputType, const std::string& tabName, bool allowEmpty);
  void PinOnTop(const std::string& name);
  void GenerateDebugUIData();
  void FinishInitialize(DebugHandler* debugHandlerInstance, bool internetAvailable);

  void Refresh(bool shouldRefreshTab);
  void RefreshTab();
  void FilterButtonInTab(const std::string& searchKey, const std::string& tabName);
  void SwitchTab(bool isNext);
  void Show(bool val);
  void ToggleShow() { Show(!isShow); }
  void GoToHome();
  void ToggleDebug();
  void ToggleEventSystem() { showEventSystem = !showEventSystem; }
  void ToggleDeviceInfo() { showDeviceInfo = !showDeviceInfo; }

  void DoUpdate();
  void DrawOverlay();
  // An empty text, as an edit that ends with nothing typed gives it; "0" unless the input allows empty text.
  static std::string EditedText(const std::string& text, bool allowEmpty);
  void Shutdown();

  bool IsBuilt() const { return static_cast<bool>(debugServer); }
  bool IsShown() const { return isShow; }
  const std::string& CurrentTab() const { return currentTab; }
  const std::vector<std::string>& SortedHomeTabNames() const { return sortedHomeTabNames; }
  const std::map<std::string, ContainerInfo>& Containers() const { return containerInfos; }
  const DebugUIInitData& UIData() const;
  // Runs a registered button's operation by its callback name, as a remote command does; false for an unknown name.
  bool RunButton(const std::string& callbackName);
  // The overlay's text as it was last drawn; empty while nothing is drawn.
  std::string OverlayText() const;

 private:
  static constexpr float kPadding = 15;
  static constexpr float kPanelWidth = 250;
  static constexpr Vec2 kItemSize{180, 40};

  void BuildInterface();
  Ref<SceneObject> MakeButton(const std::string& objectName, const std::string& label, Ref<SceneObject> parent,
                              Color color, Action onClick);
  void AddNewTab(const std::string& tabName);
  void AddToTab(const std::string& tabName, const Ref<SceneObject>& entry);
  void Register(const std::string& tabName, DebugCommandType type, const std::string& name, const std::string& val);
  void SortHomeTab();
  std::string BuildDeviceInfo() const;

  std::unique_ptr<DebugServer> debugServer;
  Ref<Canvas> canvas;
  Ref<SceneObject> container, debugPanelRt, showButtonRt, rootRt, overlayRt;
  Ref<Text> tabText, overlayText, deviceInfoText;
  std::map<std::string, ContainerInfo> containerInfos;
  struct DebugInspector {
    Ref<Text> inspectorText;
    Getter callback;
    std::string displayName;
  };
  std::vector<DebugInspector> inspectors;
  std::map<std::string, bool> searchableNames;
  std::vector<std::string> sortedHomeTabNames;
  std::vector<std::string> pinnedHomeTabNames;
  std::vector<std::pair<std::string, std::vector<DebugUIItemData>>> debugUIDict;
  std::map<std::string, Action> buttonCallbacks;
  std::vector<DebugInspectorItemData> debugInspectorItemList;
  float sendMessageTimer = 1;
  Vec2 hidePos{kPanelWidth, 0}, showPos{0, 0};
  std::string homeTabName = "HOME";
  std::string currentTab = "HOME";
  bool isShow = false, showDebug = false, showDeviceInfo = false, showEventSystem = false;
  std::string versionStr, deviceInfoStr, ipStr;
  float deltaTime = 0;
};
