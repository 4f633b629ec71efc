#include "assets/header_data.h"

#include "engine/core/not_built.h"

auto HeaderData::Parse(std::string_view text, std::string_view address) -> std::optional<HeaderData> {
  NOT_BUILT();
  return {};
}
