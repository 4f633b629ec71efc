// The frames in which notices stand over a window: told over the spa pass and over its confirmation, as a purchase that
// awaits a parent's approval is, each frame of the three seconds that they show, drawn, against the same window's
// frames without them. They look for their place over the window once it has come to rest and keep it while nothing
// moves.
#include <fmt/format.h>

#include <sstream>

#include "app/g.h"
#include "bench/measures.h"
#include "bench/measuring.h"
#include "drive/driven_game.h"
#include "drive/script.h"
#include "drive/start_at.h"
#include "engine/graphics/screen.h"
#include "engine/host/screenshot.h"
#include "framework/copy/copy_manager.h"
#include "framework/lang_support.h"
#include "framework/zoq.h"
#include "platform/storage/temporary_folder.h"
#include "ui/alerts/alert_ui.h"
#include "ui/hub/ui_root.h"

namespace {

void Play(DrivenGame& game, const std::string& commands) {
  std::istringstream lines(commands);
  Script(game, 1).Run(lines, "notices over windows");
}

// One frame, drawn: the main thread's time in its steps and its share of the drawing.
double FrameMs(DrivenGame& game) {
  const double start = ThreadMs(), wallStart = WallMs();
  game.Step();
  DrawOffscreen();
  const double ms = ThreadMs() - start;
  if (ms > SlowMs())
    fmt::print(stderr, "slow notice frame from {:.6f} to {:.6f} s: {:.3f} ms\n", wallStart / 1e3, WallMs() / 1e3, ms);
  return ms;
}

}  // namespace

void MeasureNoticesOverWindows() {
  struct Look {
    int width, height;
    LangSupport language;
  };
  constexpr Look kLooks[] = {{2436, 1125, LangSupport::EN}, {2436, 1125, LangSupport::FR},
                             {2436, 1125, LangSupport::JA}, {1218, 562, LangSupport::EN},
                             {1218, 562, LangSupport::FR},  {1218, 562, LangSupport::JA}};
  const std::pair<const char*, const char*> kWindows[] = {
      {"pass", "tap spaPassBadge\nuntil SpaPassWindow\nwait 3"},
      {"confirmation",
       "tap spaPassBadge\nuntil SpaPassWindow\nwait 3\ntap SpaPassWindow/purchaseButton\nuntil spaPassBuyButton\nwait "
       "1"}};
  // Three seconds of frames at sixty a second, as long as a notice shows.
  constexpr int kFrames = 180;
  Series without, with;
  double worst = 0;
  std::string worstAt;
  for (const auto& [name, open] : kWindows) {
    for (const Look& look : kLooks) {
      DrivenGame::MakeRepeatable(1);
      const TemporaryFolder folder;
      DrivenGame game{{.dataFolder = folder.Path()}};
      StartAt(game, 60);
      Play(game, "until playButton\nwait 2");
      Zoq::Copy()->ChangeLanguage(look.language);
      Screen::Resize(look.width, look.height);
      Play(game, std::string("wait 1\n") + open);
      for (int frame = 0; frame < kFrames; ++frame) without.Add(FrameMs(game));
      const Ref<AlertUi> alerts = G::uiRoot->AlertUi.GetWindow();
      for (const char* key : {"FloatingText_Purchase_Postponed", "FloatingText_Purchase_Declined"})
        Detach(alerts->CreateAlert(Zoq::Copy()->GetCopy(key), AlertType::Normal, 3, AlertUi::Speaks::OfTheDevice));
      double longest = 0;
      for (int frame = 0; frame < kFrames; ++frame) {
        const double ms = FrameMs(game);
        with.Add(ms);
        longest = std::max(longest, ms);
      }
      const std::string at =
          fmt::format("{} at {}x{} in language {}", name, look.width, look.height, static_cast<int>(look.language));
      fmt::print(stderr, "  notices over the {}: longest {:.1f} ms\n", at, longest);
      if (longest > worst) std::tie(worst, worstAt) = std::pair(longest, at);
    }
  }
  Report("window_frame_ms", without);
  Report("notice_frame_ms", with);
  Report("notice_frame_ms_max", with.Max());
  fmt::print("notice_frame_slowest {}\n", worstAt);
}
