/*
 * Show starts Visit, which requests the address, waits a frame, then reports the page finished
 * before asking to close.
 */
#include "platform/native/web_view.h"

#include "engine/core/class_registry.h"
#include "platform/device.h"

REGISTER_CLASS(WebView, Component);

void WebView::Show(bool fade, float transitionSeconds) { Visit(); }

Routine WebView::Visit() {
  Application::OpenURL(url);
  co_await NextFrame();
  pageFinished();
  closeRequested();
}
