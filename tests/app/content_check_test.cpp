// The start-up's check of the built-in content against the content host.
#include "app/scenes/content_check.h"

#include "app/scenes/scene_loader.h"
#include "assets/asset_util.h"
#include "assets/bundle_crc_list.h"
#include "data/db/db_service.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "support/game_test.h"

namespace {

using ContentCheckTest = GameTest;

// A design database or copy that the host has changed is fetched and read again; one that is current is left alone.
TEST_F(ContentCheckTest, AChangedDatabaseOrCopyIsReadAgain) {
  Boot();
  for (const auto& [bundle, changed] : {std::pair("db", true), {"copy", true}, {"", false}}) {
    SCOPED_TRACE(bundle);
    G::dbService->shouldReInit = Zoq::Copy()->shouldReInit = false;
    if (*bundle) AssetUtil::currentBundleCRC.Set(bundle, "an older one");
    ContentCheck check(*G::sceneLoader);
    Await(check.WaitHeaderData());
    StepSeconds(5);
    EXPECT_EQ(G::dbService->shouldReInit, changed && std::string_view(bundle) == "db");
    EXPECT_EQ(Zoq::Copy()->shouldReInit, changed && std::string_view(bundle) == "copy");
    EXPECT_NE(AssetUtil::currentBundleCRC.GetCRCData("db")->crc, "an older one");
  }
}

}  // namespace
