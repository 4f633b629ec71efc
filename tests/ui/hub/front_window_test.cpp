#include "ui/hub/front_window.h"

#include <functional>

#include "engine/graphics/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/screen_space.h"
#include "support/game_test.h"
#include "ui/hub/ui_popup.h"

namespace {

using FrontWindowTest = GameTest;

// A window holds many a picture that it does not show, as the pages and states that it is not on, faded out, scaled
// to nothing or moved aside, whose sprites no frame has read. Reading what the window in front shows must leave
// those unread: a lesson's first frame once read every one of them. Shown again, the picture is among what the window
// shows.
TEST_F(FrontWindowTest, WhatTheWindowShowsLeavesThePicturesItHidesUnread) {
  Play("start-at 40\nuntil playButton\ntap spaPassBadge\nuntil SpaPassWindow\nwait 3");
  const Ref<UIPopup> front = FrontWindow();
  ASSERT_TRUE(front);
  ASSERT_EQ(front->Owner()->name, "SpaPassWindow");
  struct Row {
    const char* how;
    std::function<void(const Ref<SceneObject>&)> hide, show;
  };
  const Row rows[] = {
      {"faded out by its page", [](const Ref<SceneObject>& page) { page->AddComponent<CanvasGroup>()->alpha = 0; },
       [](const Ref<SceneObject>& page) { page->GetComponent<CanvasGroup>()->alpha = 1; }},
      {"its page scaled to nothing", [](const Ref<SceneObject>& page) { page->SetLocalScale(Vec3(0, 0, 1)); },
       [](const Ref<SceneObject>& page) { page->SetLocalScale(Vec3(1)); }},
      {"its page moved off the screen", [](const Ref<SceneObject>& page) { page->SetAnchoredPosition({100'000, 0}); },
       [](const Ref<SceneObject>& page) { page->SetAnchoredPosition({0, 0}); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.how);
    int reads = 0;
    const auto sprite = New<Sprite>(EntryReader([&reads] {
      ++reads;
      return std::optional<std::string>(
          R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40"><circle cx="20" cy="20" r="20"/></svg>)");
    }));
    const Ref<SceneObject> page = SceneObject::Create("Page", front->Owner());
    const Ref<SceneObject> gift = SceneObject::Create("Gift", page);
    gift->SetSize({40, 40});
    gift->AddComponent<Image>()->sprite = sprite;
    row.hide(page);
    const auto shows = [&] {
      const std::optional<Rect> rect = ScreenSpace::VisibleRectOf(gift);
      const std::vector<Rect> shown = FrontWindowsShows(FrontWindowsPaper());
      EXPECT_FALSE(shown.empty()) << "the spa pass shows nothing";
      return rect && std::ranges::find(shown, *rect) != shown.end();
    };
    EXPECT_FALSE(shows());
    EXPECT_EQ(reads, 0) << "the hidden picture was read";
    row.show(page);
    EXPECT_TRUE(shows());
    EXPECT_EQ(reads, 1);
    DestroyNow(page.Get());
  }
}

}  // namespace
