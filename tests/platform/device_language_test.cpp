#include <cstdlib>
#include <map>

#include "platform/device.h"
#include "support/engine_test.h"

namespace {

constexpr const char* kVariables[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

// Each case sets the desktop's variables it names and clears the others.
class DeviceLanguage : public EngineTest {
 protected:
  DeviceLanguage() {
    for (const char* name : kVariables) {
      if (const char* value = std::getenv(name)) saved[name] = value;
    }
  }
  ~DeviceLanguage() override { Desktop(saved); }
  static void Desktop(const std::map<std::string, std::string>& variables) {
    for (const char* name : kVariables) {
      const auto found = variables.find(name);
      if (found == variables.end()) {
        unsetenv(name);
      } else {
        setenv(name, found->second.c_str(), 1);
      }
    }
  }

  std::map<std::string, std::string> saved;
};

TEST_F(DeviceLanguage, TheDesktopsMessageLanguageWinsInTheSystemsOwnOrder) {
  const struct {
    std::map<std::string, std::string> desktop;
    const char* language;
    const char* country;
  } cases[] = {
      {{}, "en", ""},
      {{{"LANG", "en_US"}}, "en", "US"},
      {{{"LANG", "en_US.UTF-8"}}, "en", "US"},
      {{{"LANG", "fr_FR.UTF-8"}}, "fr", "FR"},
      {{{"LANG", "C.UTF-8"}}, "en", ""},
      {{{"LANG", "POSIX"}}, "en", ""},
      // The one for messages comes before the general one, and LC_ALL before both.
      {{{"LANG", "fr_FR.UTF-8"}, {"LC_MESSAGES", "en_US.UTF-8"}}, "en", "US"},
      {{{"LANG", "en_US.UTF-8"}, {"LC_MESSAGES", "fr_FR"}, {"LC_ALL", "ja_JP.UTF-8"}}, "ja", "JP"},
      // An empty variable counts as unset.
      {{{"LANG", "en_US.UTF-8"}, {"LC_ALL", ""}, {"LC_MESSAGES", ""}}, "en", "US"},
      // LANGUAGE lists the desktop's languages by preference and speaks first...
      {{{"LANG", "fr_FR.UTF-8"}, {"LANGUAGE", "en_GB:en"}}, "en", "GB"},
      {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", ":ja:en"}}, "ja", ""},
      {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", ""}}, "de", "DE"},
      // ...but never over a plain "C" locale, nor without any locale.
      {{{"LC_ALL", "C"}, {"LANG", "en_US.UTF-8"}, {"LANGUAGE", "fr"}}, "en", ""},
      {{{"LANGUAGE", "fr"}}, "en", ""},
      {{{"LANG", "zh_TW.UTF-8"}}, "zh", "TW"},
      {{{"LANG", "sr_RS@latin"}}, "sr", "RS"},
  };
  for (const auto& [desktop, language, country] : cases) {
    Desktop(desktop);
    std::string named;
    for (const auto& [name, value] : desktop) named += name + "=" + value + " ";
    EXPECT_EQ(Device::LanguageCode(), language) << named;
    EXPECT_EQ(Device::CountryCode(), country) << named;
  }
}

}  // namespace
