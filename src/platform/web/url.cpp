#include "platform/web/url.h"

#include "engine/core/not_built.h"

auto Url::Parse(const std::string& text) -> std::optional<Url> {
  NOT_BUILT();
  return {};
}

std::string Url::Escape(std::string_view text) {
  NOT_BUILT();
  return {};
}

std::string Url::Origin() const {
  NOT_BUILT();
  return {};
}
