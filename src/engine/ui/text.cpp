#include "engine/ui/text.h"

#include "engine/core/not_built.h"

Text::Text() { NOT_BUILT(); }

auto Text::GetText() const -> const std::string& {
  NOT_BUILT();
  static const std::string none{};
  return none;
}

void Text::SetText(std::string value) { NOT_BUILT(); }

void Text::SetCopyKey(std::string key) { NOT_BUILT(); }

std::string Text::PlainText() const {
  NOT_BUILT();
  return {};
}

int Text::CharacterCount() const {
  NOT_BUILT();
  return {};
}

void Text::SetFontSize(float value) { NOT_BUILT(); }

void Text::SetAlignment(Alignment value) { NOT_BUILT(); }

void Text::SetWrap(bool value) { NOT_BUILT(); }

void Text::SetAutoSize(bool value) { NOT_BUILT(); }

void Text::SetRichText(bool value) { NOT_BUILT(); }

float Text::PreferredWidth() const {
  NOT_BUILT();
  return {};
}

float Text::PreferredHeight() const {
  NOT_BUILT();
  return {};
}

auto Text::TextBounds() const -> Rect {
  NOT_BUILT();
  return {};
}

float Text::OffsetOf(size_t bytes) const {
  NOT_BUILT();
  return {};
}

void Text::SetCopySource(std::function<std::string(const std::string& key)> source) { NOT_BUILT(); }

void Text::RefreshCopy(std::string language) { NOT_BUILT(); }

void Text::Paint(DrawList& list) { NOT_BUILT(); }

void Text::Arrange(const LayoutLimits& limits) { NOT_BUILT(); }

bool Text::IsOutdated() const {
  NOT_BUILT();
  return {};
}

void Text::OnEnabled() { NOT_BUILT(); }

void Text::OnDisabled() { NOT_BUILT(); }

auto Text::Shape(float size, float width) const -> std::shared_ptr<const TextBlock> {
  NOT_BUILT();
  return {};
}

auto Text::BlockOrigin() const -> Vec2 {
  NOT_BUILT();
  return {};
}
