// The fixture of tests that look at a feature's windows in each language, at the widest and the squarest screen: each
// window must open with all of its copy, art and templates, in French and Japanese shows none of its texts in English,
// and is pictured when SPA_TEST_PICTURES names a folder.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/lang_support.h"
#include "support/english_left_over.h"
#include "support/game_test.h"

class WindowPicturesTest : public GameTest, public testing::WithParamInterface<LangSupport> {
 public:
  // For INSTANTIATE_TEST_SUITE_P.
  static std::string LanguageName(const testing::TestParamInfo<LangSupport>& language);

 protected:
  // Starts at that level in the test's language.
  void StartAt(int level);
  void TearDown() override;
  // Pictures what is on the screen now at each size, as NAME_LANG_WxH.png; each thing named in WHOLE must be on the
  // screen whole at each.
  void Pictured(const std::string& name, std::initializer_list<std::string_view> whole = {});
  // The widest and the squarest screen; a feature whose layout changes between them adds the sizes it needs.
  virtual std::vector<std::pair<int, int>> PictureSizes() const { return {{2436, 1125}, {1024, 768}}; }
  // The alerts showing now, of either kind, leave that part of the window in front readable at each size.
  void AlertKeepsOff(std::string_view part);

 private:
  EnglishLeftOver leftOver;
};

#define WINDOW_PICTURES_IN_EACH_LANGUAGE(Suite)                                                                  \
  INSTANTIATE_TEST_SUITE_P(Languages, Suite, testing::Values(LangSupport::EN, LangSupport::FR, LangSupport::JA), \
                           WindowPicturesTest::LanguageName)
