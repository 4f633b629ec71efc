#include "debug/remote/debug_server.h"

#include "engine/core/not_built.h"

void DebugServer::Init(DebugHandler*, const std::string&) { NOT_BUILT(); }
bool DebugServer::IsInitialized() const {
  NOT_BUILT();
  return false;
}
bool DebugServer::CanSend() const {
  NOT_BUILT();
  return false;
}
std::function<void()> DebugServer::TakePendingCommand() {
  NOT_BUILT();
  return {};
}
void DebugServer::SendInspectorData() { NOT_BUILT(); }
void DebugServer::SendSliderChange(const std::string&, float, float) { NOT_BUILT(); }
void DebugServer::SendDropdownChange(const std::string&, int) { NOT_BUILT(); }
void DebugServer::SendInputChange(const std::string&, const std::string&) { NOT_BUILT(); }
void DebugServer::Shutdown() { NOT_BUILT(); }
