// The time to break the game's longer Japanese texts into lines, as their labels set them in columns of many widths,
// with no spare line and with three: a line spared to keep phrases whole must not cost the layouts again.
#include "app/g.h"
#include "bench/measures.h"
#include "bench/measuring.h"
#include "drive/driven_game.h"
#include "engine/ui/text_shaper.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "platform/storage/temporary_folder.h"

namespace {

// The notices and descriptions that stand in the narrowest columns, beside a window or inside a small one.
constexpr const char* kCopyKeys[] = {
    "Save_CannotWrite",
    "Save_CannotWriteNow",
    "Save_CouldNotRead",
    "Save_Restored",
    "Popup_Account_DataKept",
    "Popup_DeleteAcc_DataStillOnDevice",
    "Popup_DeleteAcc_Success_Desc",
    "Popup_DisconnectAcc_Disclaimer",
    "Popup_MultipleDevice_Desc",
    "Popup_Failed_Server_Desc",
    "Popup_Failed_Download_Desc",
    "Popup_Watch_Video_unavailable",
};
// In ems: from a narrow column beside a window to a window's body.
constexpr float kNarrowest = 6, kWidest = 18, kWidthStep = 0.75f;
constexpr int kSpareLines = 3;
constexpr int kTurns = 40;

struct Setting {
  double msPerText;
  double layoutsPerText;
};

// Every text at every width once, with nothing remembered from the turn before: a setting also answers the narrower
// widths at which its lines come out the same, so a turn at widths a hair off the last one's would take most answers
// from it.
Setting SetTexts(const std::vector<std::string>& texts, int spareLines) {
  ForgetTextSettings();
  int count = 0;
  const int64_t layoutsBefore = TextLayoutsBuilt();
  const double start = ThreadMs();
  for (const std::string& text : texts) {
    for (float width = kNarrowest; width <= kWidest; width += kWidthStep, ++count)
      ShapeText({.text = text, .width = width, .language = "ja", .spareLines = spareLines});
  }
  return {(ThreadMs() - start) / count, static_cast<double>(TextLayoutsBuilt() - layoutsBefore) / count};
}

}  // namespace

void MeasureTextSetting() {
  const TemporaryFolder folder;
  DrivenGame game({.dataFolder = folder.Path()});
  game.Boot();
  game.WaitUntilReady();
  Zoq::Copy()->ChangeLanguage(LangSupport::JA, false);
  std::vector<std::string> texts;
  for (const char* key : kCopyKeys) texts.push_back(Zoq::Copy()->GetCopy(key));

  Series none, spared, ratio;
  Setting noneSetting{}, sparedSetting{};
  for (int turn = 0; turn < kTurns; ++turn) {
    // Each side first in every other turn.
    if (turn % 2 == 0) {
      noneSetting = SetTexts(texts, 0);
      sparedSetting = SetTexts(texts, kSpareLines);
    } else {
      sparedSetting = SetTexts(texts, kSpareLines);
      noneSetting = SetTexts(texts, 0);
    }
    none.Add(noneSetting.msPerText);
    spared.Add(sparedSetting.msPerText);
    ratio.Add(sparedSetting.msPerText / noneSetting.msPerText);
  }
  Report("text_setting_ms", none);
  Report("text_setting_spare_ms", spared);
  Report("text_setting_spare_ratio", ratio);
  Report("text_layouts_per_text", noneSetting.layoutsPerText);
  Report("text_layouts_per_text_spare", sparedSetting.layoutsPerText);
}
