#include "platform/device.h"

#include "engine/core/not_built.h"

void Application::OpenURL(const std::string& url) { NOT_BUILT(); }

auto Application::UrlRequested() -> Signal<const std::string&>& {
  NOT_BUILT();
  static Signal<const std::string&> none{};
  return none;
}

std::string Device::UniqueIdentifier() {
  NOT_BUILT();
  return {};
}

std::string Device::Model() {
  NOT_BUILT();
  return {};
}

std::string Device::OperatingSystem() {
  NOT_BUILT();
  return {};
}

int Device::MemoryMegabytes() {
  NOT_BUILT();
  return {};
}

float Device::Dpi() {
  NOT_BUILT();
  return {};
}

std::string Device::LanguageCode() {
  NOT_BUILT();
  return {};
}

std::string Device::CountryCode() {
  NOT_BUILT();
  return {};
}
