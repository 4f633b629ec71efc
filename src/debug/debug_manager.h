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
class DebugConsole;
class DebugDropdown;
class DebugHandler;
class DebugServer;
class SceneObject;
class Slider;
class Text;
class TextInput;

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
  void AddButtonOnHome(const std::string& displayName, const std::string& callbackName, Action callback, Color color,
                       bool searchable = false);
  void AddSlider(const std::string& displayName, const std::string& callbackName, std::function<void(float)> callback,
                 float minValue, float maxValue, float initialValue, const std::string& tabName);
  void AddDropdown(const std::string& displayName, const std::string& callbackName, std::function<void(int)> callback,
                   const std::vector<std::string>& options, int initialIndex, const std::string& tabName);
  void AddInspector(const std::string& displayName, const std::string& getterName, Getter getter,
                    const std::string& tabName);
  void AddInput(const std::string& displayName, const std::string& callbackName,
                std::function<void(const std::string&)> finishEditCallback, const std::string& displayCallbackName,
                Getter displayCallback, DebugInputType inputType, const std::string& tabName, bool allowEmpty);
  // A field over a button of the same label. Remote clients do not see it.
  void AddInputButton(const std::string& displayName, std::function<void(const std::string&)> finishEditCallback,
                      Action buttonCallback, DebugInputType inputType, const std::string& tabName, bool allowEmpty);
  void PinOnTop(const std::string& name);
  void GenerateDebugUIData();
  void FinishInitialize(DebugConsole* debugConsole, DebugHandler* debugHandlerInstance, bool internetAvailable);

  void Refresh(bool shouldRefreshTab);
  void RefreshTab();
  void FilterButtonInTab(const std::string& searchKey, const std::string& tabName);
  void SwitchTab(bool isNext);
  void Show(bool val);
  void ToggleShow() { Show(!isShow); }
  void GoToHome();
  // As its home button does.
  void OpenTab(const std::string& tabName);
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
  // Remote commands, by the callback names that the entries registered; false for a name that no entry of the kind
  // has, or a value that it cannot take.
  bool RunButton(const std::string& callbackName);
  // Moves the slider to a position from 0 to 1, through the control, so that its own change handling runs the
  // callback and echoes the change.
  bool SetLocalSliderValue(const std::string& callbackName, float position);
  // An index outside the options is refused. The callback runs once: through the control when the choice changes,
  // else directly.
  bool RunDropdown(const std::string& callbackName, int index);
  bool SetLocalDropdownValue(const std::string& callbackName, int index);
  bool RunInput(const std::string& callbackName, const std::string& text);
  // Ends an edit of a local input as the developer's typing would.
  bool EndLocalInput(const std::string& tabName, const std::string& displayName, const std::string& text);
  // The button under a field, which no remote client sees, pressed as a tap on it would.
  bool PressInputButton(const std::string& tabName, const std::string& displayName);
  std::vector<std::pair<std::string, std::string>> InputButtons() const;
  // What an inspector shows now, by its getter's name.
  std::optional<std::string> Inspect(const std::string& getterName) const;
  DebugServer* Server() const { return debugServer.get(); }
  // What a remote client must give before the server sends it anything; empty while no server listens.
  const std::string& PairingCode() const { return pairingCode; }
  Ref<SceneObject> Panel() const { return rootRt; }
  // The overlay's text as it was last drawn; empty while nothing is drawn.
  std::string OverlayText() const;

 private:
  static constexpr float kPadding = 15;
  static constexpr float kPanelWidth = 250;
  static constexpr Vec2 kItemSize{180, 40};
  static constexpr Vec2 kDoubleItemSize{180, 80};

  void BuildInterface();
  Ref<SceneObject> MakeButton(const std::string& objectName, const std::string& label, Ref<SceneObject> parent,
                              Color color, Action onClick);
  void AddNewTab(const std::string& tabName);
  void AddToTab(const std::string& tabName, const Ref<SceneObject>& entry);
  void Register(const std::string& tabName, DebugCommandType type, const std::string& name, const std::string& val);
  Ref<TextInput> MakeInputField(const Ref<SceneObject>& entry, DebugInputType inputType, bool allowEmpty,
                                std::function<void(const std::string&)> finishEditCallback,
                                const std::string& callbackName);
  void SortHomeTab();
  void LayOutTab(ContainerInfo& tab);
  void ShowInspectors();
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
    std::string getterName;
    std::string tabName;
  };
  std::vector<DebugInspector> inspectors;
  std::map<std::string, bool> searchableNames;
  std::vector<std::string> sortedHomeTabNames;
  std::vector<std::string> pinnedHomeTabNames;
  std::vector<std::pair<std::string, std::vector<DebugUIItemData>>> debugUIDict;
  std::map<std::string, Action> buttonCallbacks;
  struct DebugSliderData {
    Ref<SceneObject> rt;
    Ref<Slider> slider;
    float maxValue = 0;
  };
  std::map<std::string, DebugSliderData> debugSliderDict;
  struct DebugDropdownData {
    Ref<SceneObject> rt;
    Ref<DebugDropdown> dropdown;
    std::function<void(int)> callback;
  };
  std::map<std::string, DebugDropdownData> debugDropdownDict;
  std::map<std::string, std::function<void(const std::string&)>> inputCallbacks;
  std::map<std::pair<std::string, std::string>, Ref<TextInput>> inputFields;  // By tab and display name.
  std::map<std::pair<std::string, std::string>, Action> inputButtons;         // Likewise.
  std::vector<DebugInspectorItemData> debugInspectorItemList;
  float sendMessageTimer = 1;
  Vec2 hidePos{kPanelWidth, 0}, showPos{0, 0};
  std::string homeTabName = "HOME";
  std::string currentTab = "HOME";
  bool isShow = false, showDebug = false, showDeviceInfo = false, showEventSystem = false;
  std::string versionStr, deviceInfoStr, ipStr, pairingCode;
  float deltaTime = 0;
};
