// Stands in for the in-app browser. The page goes to the desktop's own, so the view finishes and asks to close.
#pragma once

#include "engine/scene/component.h"

class WebView : public Component {
 public:
  // The template that holds one.
  static constexpr const char* kPrefab = "WebView";

  void Load(std::string address) { url = std::move(address); }
  void Show(bool fade, float transitionSeconds);

  Rect frame;
  std::string url;
  Signal<> pageFinished;
  Signal<> closeRequested;
  // The path of a message that the page sent.
  Signal<const std::string&> messageReceived;

 private:
  Routine Visit();
};
