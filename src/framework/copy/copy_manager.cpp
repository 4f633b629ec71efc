#include "framework/copy/copy_manager.h"

#include "engine/core/not_built.h"

void CopyManager::Init() { NOT_BUILT(); }

void CopyManager::ReInit() { NOT_BUILT(); }

void CopyManager::SetInitialLanguage() { NOT_BUILT(); }

void CopyManager::ChangeLanguage(LangSupport language, bool shouldSave) { NOT_BUILT(); }

std::string CopyManager::GetCopy(std::string_view id) const {
  NOT_BUILT();
  return {};
}

std::string CopyManager::GetEnglishCopy(std::string_view id) const {
  NOT_BUILT();
  return {};
}

bool CopyManager::HasCopy(std::string_view id) const {
  NOT_BUILT();
  return {};
}

std::string CopyManager::TryGetLocationBaseCopy(std::string_view id, int locationIdx) const {
  NOT_BUILT();
  return {};
}

std::string CopyManager::TryGetTLSBaseCopy(std::string_view id) const {
  NOT_BUILT();
  return {};
}

std::string CopyManager::GetCurrentLanguageName(LangSupport langEnum) const {
  NOT_BUILT();
  return {};
}

auto CopyManager::GetDeviceSystemLanguage() -> LangSupport {
  NOT_BUILT();
  return {};
}

void CopyManager::LoadCopyData() { NOT_BUILT(); }

bool CopyManager::TryLoadBundle(const std::filesystem::path& file) {
  NOT_BUILT();
  return {};
}

void CopyManager::RebuildTables() { NOT_BUILT(); }

void CopyManager::EnableLanguages(const std::vector<std::string>& countryCodes) { NOT_BUILT(); }

std::string CopyManager::GetVariant(std::string_view id, std::string_view suffix) const {
  NOT_BUILT();
  return {};
}

std::string CopyManager::LookUp(const Table& table, std::string_view id) const {
  NOT_BUILT();
  return {};
}
