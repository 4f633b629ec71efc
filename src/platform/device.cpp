/*
 * Answers questions about the computer from system calls, the environment and the settings, and
 * passes on requests to open addresses. Two identifiers differ in origin: UniqueIdentifier is
 * random and kept in Storage, while UserIdentifier is computed afresh from the machine and the
 * user. The language and the country both come from LocaleParts, so they describe the same locale.
 */
#include "platform/device.h"

#include <openssl/sha.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <fstream>
#include <random>

#include "engine/core/frame.h"
#include "engine/core/text.h"
#include "engine/graphics/screen.h"
#include "engine/host/host.h"
#include "platform/settings.h"
#include "platform/storage/key_value_store.h"

namespace {

constexpr std::string_view kDeviceIdKey = "deviceId";

std::optional<KeyValueStore> storage;

// Drops the listeners of both signals. The storage is not touched here: OpenStorage and
// CloseStorage govern it.
const ResetHook kReset([] {
  Application::UrlRequested().Clear();
  Application::RestartRequested().Clear();
});

utsname SystemNames() {
  utsname names{};
  uname(&names);
  return names;
}

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  // An unset variable gives null, from which a std::string must not be built.
  return value ? value : "";
}

// The desktop's language for messages, in the order the system's own programs take it: the first of LC_ALL,
// LC_MESSAGES and LANG that is set; then LANGUAGE, a list of languages by preference, speaks first unless that locale
// is the plain "C" one, which stays English whatever LANGUAGE says.
std::string DesktopLocale() {
  std::string locale;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (locale.empty()) locale = Variable(name);
  }
  const std::string plain = locale.substr(0, locale.find_first_of(".@"));
  // "C.UTF-8" is cut to "C" and ends here, before LANGUAGE is read. The empty result becomes "en"
  // in LocaleParts.
  if (plain.empty() || plain == "C" || plain == "POSIX") return "";
  for (const std::string& preferred : Split(Variable("LANGUAGE"), ':')) {
    if (!preferred.empty()) return preferred;
  }
  return locale;
}

// "fr_FR.UTF-8" gives "fr" and "FR".
std::vector<std::string> LocaleParts() {
  std::string locale = Settings::Text("device.locale");
  if (locale.empty()) locale = DesktopLocale();
  locale = locale.substr(0, locale.find_first_of(".@"));
  if (locale.empty() || locale == "C" || locale == "POSIX") return {"en"};
  // Both spellings give the same parts: "pt-BR" and "pt_BR" become "pt" and "BR".
  return Split(Replace(locale, "-", "_"), '_');
}

}  // namespace

void Application::OpenURL(const std::string& url) {
  UrlRequested()(url);
  if (Settings::Find("device.openLinks").AsBool()) Host::OpenUrl(url);
}

Signal<const std::string&>& Application::UrlRequested() {
  static Signal<const std::string&> signal;
  return signal;
}

Signal<>& Application::RestartRequested() {
  static Signal<> signal;
  return signal;
}

// Without an earlier OpenStorage, the first use creates a default store.
KeyValueStore& Device::Storage() { return storage ? *storage : storage.emplace(); }

// Replaces an open store by destroying it first, so references from an earlier Storage call end
// here.
void Device::OpenStorage(const std::filesystem::path& file) { storage.emplace(file); }

void Device::CloseStorage() { storage.reset(); }

std::string Device::UniqueIdentifier() {
  if (const auto stored = Storage().Get(kDeviceIdKey)) return *stored;
  // The server takes it as a credential, so it must not follow the game's seed.
  std::random_device entropy;
  // Four 32-bit draws, each padded to 8 digits, make 32 hexadecimal digits.
  const std::string id = fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
  Storage().Set(kDeviceIdKey, id);
  return id;
}

std::string Device::UserIdentifier() {
  std::string machine;
  std::ifstream("/etc/machine-id") >> machine;
  // The machine id, or the host name when that file gives nothing, is joined with the user's
  // number, so two users of one computer get different identifiers.
  const std::string user =
      fmt::format("{}/{}/{}", Application::kIdentifier, machine.empty() ? SystemNames().nodename : machine, getuid());
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest;
  SHA256(reinterpret_cast<const unsigned char*>(user.data()), user.size(), digest.data());
  // Half of the 32-byte digest is kept: 16 bytes, two digits each, make 32 characters.
  return fmt::format("{:02x}", fmt::join(digest.begin(), digest.begin() + digest.size() / 2, ""));
}

std::string Device::Model() { return fmt::format("Desktop {}", SystemNames().machine); }

std::string Device::OperatingSystem() { return fmt::format("{} {}", SystemNames().sysname, SystemNames().release); }

// The product is taken in bytes before the shift: 4,194,304 pages of 4,096 bytes give 16,384.
int Device::MemoryMegabytes() { return static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20); }

float Device::Dpi() { return Screen::Dpi(); }

std::string Device::LanguageCode() { return ToLower(LocaleParts().front()); }

std::string Device::CountryCode() {
  const std::vector<std::string> parts = LocaleParts();
  // The country is the last part, so "zh_Hant_TW" gives "TW"; a lone "fr" has none.
  return parts.size() > 1 ? ToUpper(parts.back()) : "";
}
