#include "ui/hub/front_window.h"

#include <functional>

#include "drive/on_screen.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/resting_scale.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/text.h"
#include "support/game_test.h"
#include "ui/hub/ui_popup.h"

namespace {

class FrontWindowTest : public GameTest {
 protected:
  // The reading kept now lasts that many frames: after them it is still the reading that a walk made afresh finds, and
  // only that fresh reading walked the window.
  static void ExpectTheKeptReadingToLast(int frames, const char* walkedWhy);
};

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

// One walk of the window's tree reads, for each button, text and picture, what asking each of them alone would: the
// components that its tree holds among its active objects, in its order, where each object shows, and under each button
// the texts that say what it does, and its title and paper, beside a page of its own hidden and one faded out.
TEST_F(FrontWindowTest, OneReadingOfTheWindowFindsWhatAskingEachPartAloneWould) {
  Play("start-at 40\nuntil playButton\ntap spaPassBadge\nuntil SpaPassWindow\nwait 3");
  const Ref<UIPopup> front = FrontWindow();
  ASSERT_TRUE(front);
  const Ref<SceneObject> window = front->Owner();
  const auto page = [&](const char* name, const char* caption = "Go") {
    const Ref<SceneObject> made = SceneObject::Create(name, window);
    made->SetSize({300, 300});
    const Ref<SceneObject> button = SceneObject::Create("Button", made);
    button->SetSize({200, 80});
    button->AddComponent<Button>();
    button->AddComponent<Image>();
    const Ref<SceneObject> label = SceneObject::Create("Caption", button);
    label->SetSize({160, 60});
    label->AddComponent<Text>()->SetText(caption);
    return made;
  };
  // First in the window, so that its header is the one that the window's title is found by.
  const Ref<SceneObject> hidden = page("Hidden");
  hidden->SetActive(false);
  hidden->SetAsFirstSibling();
  SceneObject::Create("Header", SceneObject::Create("Ribbon", hidden));
  page("Faded")->AddComponent<CanvasGroup>()->alpha = 0;
  page("Shown");
  // A caption of blanks shows, and says nothing: no ink of it is read.
  page("Blank", " \n ");
  StepFrames();

  FrontWindowReading reading;
  const FrontWindowReading::Parts& parts = reading.Read();
  const auto owners = [](const auto& components) {
    std::vector<const Object*> all;
    for (const auto& component : components) all.push_back(component.Get());
    return all;
  };
  const auto read = [](const auto& read, auto part) {
    std::vector<const Object*> all;
    for (const auto& one : read) all.push_back(one.*part);
    return all;
  };
  EXPECT_EQ(read(parts.buttons, &FrontWindowReading::ButtonPart::button),
            owners(window->GetComponentsInChildren<Button>()));
  EXPECT_EQ(read(parts.texts, &FrontWindowReading::TextPart::text), owners(window->GetComponentsInChildren<Text>()));
  EXPECT_EQ(read(parts.images, &FrontWindowReading::ImagePart::image),
            owners(window->GetComponentsInChildren<Image>()));
  ASSERT_GT(parts.buttons.size(), 3u);
  int shown = 0;
  for (const auto& [button, rect, textsFrom, textsTo] : parts.buttons) {
    EXPECT_EQ(rect, ScreenSpace::VisibleRectOf(button->Owner())) << button->Owner()->Path();
    shown += rect.has_value();
    std::vector<const Object*> texts;
    for (size_t text = textsFrom; text < textsTo; ++text) texts.push_back(parts.texts[text].text);
    EXPECT_EQ(texts, owners(button->Owner()->GetComponentsInChildren<Text>())) << button->Owner()->Path();
  }
  EXPECT_GT(shown, 0);
  for (const FrontWindowReading::TextPart& text : parts.texts) {
    EXPECT_EQ(text.shown, ScreenSpace::VisibleRectOf(text.text->Owner())) << text.text->Owner()->Path();
    EXPECT_EQ(text.ink, InkOf(*text.text)) << text.text->Owner()->Path();
  }
  for (const FrontWindowReading::ImagePart& image : parts.images)
    EXPECT_EQ(image.shown, ScreenSpace::VisibleRectOf(image.image->Owner())) << image.image->Owner()->Path();
  // Its title and paper, found in the walk, are those found by their names alone.
  EXPECT_EQ(reading.Title(), FrontWindowsTitle());
  EXPECT_EQ(reading.Title()->Parent()->name, "Ribbon");
  EXPECT_EQ(reading.Paper(), FrontWindowsPaper());
  EXPECT_EQ(reading.Shows(reading.Paper()), FrontWindowsShows(FrontWindowsPaper()));
}

// What a reading found, to the bit, and what it takes for the window's title and paper.
std::string Differences(FrontWindowReading& kept, FrontWindowReading& fresh) {
  const FrontWindowReading::Parts &then = kept.Read(), &now = fresh.Read();
  std::string differences;
  const auto differ = [&](bool differs, const std::string& what) {
    if (differs) differences += what + "; ";
  };
  differ(then.buttons.size() != now.buttons.size(), "the buttons");
  for (size_t index = 0; index < std::min(then.buttons.size(), now.buttons.size()); ++index) {
    const auto &a = then.buttons[index], &b = now.buttons[index];
    differ(a.button != b.button || a.shown != b.shown || a.textsFrom != b.textsFrom || a.textsTo != b.textsTo,
           "button " + b.button->Owner()->Path());
  }
  differ(then.texts.size() != now.texts.size(), "the texts");
  for (size_t index = 0; index < std::min(then.texts.size(), now.texts.size()); ++index) {
    const auto &a = then.texts[index], &b = now.texts[index];
    differ(a.text != b.text || a.shown != b.shown || a.tells != b.tells || a.ink != b.ink,
           "text " + b.text->Owner()->Path());
  }
  differ(then.images.size() != now.images.size(), "the pictures");
  for (size_t index = 0; index < std::min(then.images.size(), now.images.size()); ++index) {
    const auto &a = then.images[index], &b = now.images[index];
    differ(a.image != b.image || a.shown != b.shown, "picture " + b.image->Owner()->Path());
  }
  differ(kept.Title() != fresh.Title(), "the title");
  differ(kept.Paper() != fresh.Paper(), "the paper");
  return differences;
}

void FrontWindowTest::ExpectTheKeptReadingToLast(int frames, const char* walkedWhy) {
  FrontWindowReading::Kept();
  const uint64_t walks = FrontWindowReading::WalksMade();
  StepFrames(frames);
  FrontWindowReading fresh;
  EXPECT_EQ(Differences(FrontWindowReading::Kept(), fresh), "");
  EXPECT_EQ(FrontWindowReading::WalksMade(), walks + 1) << walkedWhy;
}

// The reading of the window in front is kept from frame to frame while it rests, and read again as soon as anything
// that it found changes: each change below, made to the spa pass at rest, leaves the kept reading as a walk made
// afresh finds it, where keeping it would have left it behind.
TEST_F(FrontWindowTest, AReadingKeptWhileTheWindowRestsIsReadAgainOnceAnythingItFoundChanges) {
  Play("start-at 40\nuntil playButton\ntap spaPassBadge\nuntil SpaPassWindow\nwait 3");
  const Ref<UIPopup> front = FrontWindow();
  ASSERT_TRUE(front);
  const Ref<SceneObject> window = front->Owner();
  // A page of its own, larger than the window's paper, whose label reaches past it.
  const auto page = [&] {
    const Ref<SceneObject> made = SceneObject::Create("Page", window);
    made->SetSize({300, 200});
    made->AddComponent<Image>();
    const Ref<SceneObject> label = SceneObject::Create("Label", made);
    label->SetSize({500, 60});
    label->AddComponent<Text>()->SetText("A label");
    // And a figure's limbs, which read as nothing, as the heroine's bust on the window before a level.
    SceneObject::Create("Arm", SceneObject::Create("Figure", made))->SetSize({40, 120});
    return made;
  };
  const auto label = [](const Ref<SceneObject>& page) { return page->Find("Label"); };
  const auto arm = [](const Ref<SceneObject>& page) { return page->Find("Figure/Arm"); };
  struct Row {
    const char* what;
    std::function<void(const Ref<SceneObject>& page)> prepare, change;
  };
  const Row rows[] = {
      {"a label moved", nullptr, [&](const Ref<SceneObject>& made) { label(made)->SetAnchoredPosition({40, 30}); }},
      {"a label resized", nullptr, [&](const Ref<SceneObject>& made) { label(made)->SetSize({200, 60}); }},
      {"a label that says more", nullptr,
       [&](const Ref<SceneObject>& made) {
         label(made)->GetComponent<Text>()->SetText("A label that says much more");
       }},
      {"a label that says nothing", nullptr,
       [&](const Ref<SceneObject>& made) { label(made)->GetComponent<Text>()->SetText("  "); }},
      {"a label hidden", nullptr, [&](const Ref<SceneObject>& made) { label(made)->SetActive(false); }},
      {"a label shown", [&](const Ref<SceneObject>& made) { label(made)->SetActive(false); },
       [&](const Ref<SceneObject>& made) { label(made)->SetActive(true); }},
      {"a label added", nullptr,
       [&](const Ref<SceneObject>& made) { SceneObject::Create("More", made)->AddComponent<Text>()->SetText("More"); }},
      // A branch made or changed out of the window since the reading already carries the mark as it joins the
      // window, which must take it too: a copy is made whole before it is put in its place.
      {"a captioned button copied in", nullptr,
       [](const Ref<SceneObject>& made) {
         const Ref<SceneObject> button = SceneObject::Create("Copied");
         button->SetSize({200, 80});
         button->AddComponent<Button>();
         const Ref<SceneObject> caption = SceneObject::Create("Caption", button);
         caption->SetSize({160, 60});
         caption->AddComponent<Text>()->SetText("Claim");
         Scene::Clone(*button, made, std::nullopt);
         DestroyNow(button.Get());
       }},
      {"a label brought in from elsewhere", nullptr,
       [](const Ref<SceneObject>& made) {
         const Ref<SceneObject> elsewhere = SceneObject::Create("Elsewhere");
         elsewhere->SetSize({160, 60});
         elsewhere->AddComponent<Text>()->SetText("Brought in");
         elsewhere->SetParent(made, false);
       }},
      {"a label taken away", nullptr, [&](const Ref<SceneObject>& made) { DestroyNow(label(made).Get()); }},
      {"a label's text taken away", nullptr,
       [&](const Ref<SceneObject>& made) { DestroyNow(label(made)->GetComponent<Text>().Get()); }},
      {"a page moved among its siblings", nullptr, [](const Ref<SceneObject>& made) { made->SetAsFirstSibling(); }},
      {"a page scaled", nullptr, [](const Ref<SceneObject>& made) { made->SetLocalScale(Vec3(0.5f, 0.5f, 1)); }},
      {"a page faded out", [](const Ref<SceneObject>& made) { made->AddComponent<CanvasGroup>(); },
       [](const Ref<SceneObject>& made) { made->GetComponent<CanvasGroup>()->alpha = 0; }},
      {"a page that shows its label within it",
       [](const Ref<SceneObject>& made) { made->AddComponent<Mask>()->inverted = true; },
       [](const Ref<SceneObject>& made) { made->GetComponent<Mask>()->inverted = false; }},
      {"a page that no longer holds its label within it",
       [](const Ref<SceneObject>& made) { made->AddComponent<RectMask>(); },
       [](const Ref<SceneObject>& made) { made->GetComponent<RectMask>()->SetEnabled(false); }},
      {"the window moved", nullptr,
       [&](const Ref<SceneObject>&) { window->SetAnchoredPosition(window->AnchoredPosition() + Vec2(25, 0)); }},
      {"what holds the window moved", nullptr,
       [&](const Ref<SceneObject>&) {
         window->Parent()->SetLocalPosition(window->Parent()->LocalPosition() + Vec3(25, 10, 0));
       }},
      {"the camera moved", nullptr,
       [&](const Ref<SceneObject>&) {
         const Ref<Camera> camera = ScreenSpace::Sight::Of(window).ViewCamera();
         ASSERT_TRUE(camera) << "the spa pass is seen through no camera";
         camera->Owner()->SetLocalPosition(camera->Owner()->LocalPosition() + Vec3(0, 40, 0));
       }},
      {"the screen resized", nullptr, [](const Ref<SceneObject>&) { Screen::Resize(1218, 562); }},
      // What moves in a branch that reads nothing is passed over only while the branch still reads nothing and what
      // holds it stands as it stood.
      {"a label added to a figure's limb", nullptr,
       [&](const Ref<SceneObject>& made) {
         arm(made)->SetLocalEuler({0, 0, 30});
         SceneObject::Create("Tag", arm(made))->AddComponent<Text>()->SetText("A tag");
       }},
      {"a picture put on a figure's limb", nullptr,
       [&](const Ref<SceneObject>& made) {
         arm(made)->SetLocalEuler({0, 0, 30});
         arm(made)->AddComponent<Image>();
       }},
      {"a page moved as a figure on it moves", nullptr,
       [&](const Ref<SceneObject>& made) {
         arm(made)->SetLocalEuler({0, 0, 30});
         made->SetAnchoredPosition({30, 20});
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    const Ref<SceneObject> made = page();
    if (row.prepare) row.prepare(made);
    StepFrames(3);
    FrontWindowReading::Kept();
    const uint64_t walks = FrontWindowReading::WalksMade();
    StepFrames(3);
    FrontWindowReading::Kept();
    EXPECT_EQ(FrontWindowReading::WalksMade(), walks) << "the spa pass at rest was walked again";
    row.change(made);
    FrontWindowReading fresh;
    EXPECT_EQ(Differences(FrontWindowReading::Kept(), fresh), "");
    DestroyNow(made.Get());
    Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
    StepFrames(3);
  }
}

// The window before a level shows the heroine's bust, whose limbs move in every frame: its reading is kept all the
// same, as nothing that it reads moves, where each frame of a lesson's line over it walked the whole window again.
TEST_F(FrontWindowTest, AReadingIsKeptWhileOnlyAFigureInTheWindowMoves) {
  Play("start-at 12\nuntil playButton\nwait 3\ntap playButton\nuntil Classic/playButton\nwait 2");
  ASSERT_TRUE(OnScreen::Find("Classic/Card/eventPanel/RacePanels/dollarDashLO/dollarDashPanelButton/Face"))
      << "the window before level 12 shows the heroine's bust no longer";
  ExpectTheKeptReadingToLast(30, "only the reading made afresh here walked the window");
}

}  // namespace

// The window before a level grows in as it opens, and is read anew in each frame of it, as a lesson's line told over
// it then reads it: the names that its title and paper are found by, in its hidden branches, its other pages and
// states, are found as a walk made afresh finds them, whatever changed there since the reading before.
class FrontWindowGrowingTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Play("start-at 12\nuntil playButton\nwait 3\ntap playButton\nuntil Classic/playButton\nwait 2");
    ASSERT_TRUE(FrontWindow());
    window_ = FrontWindow()->Owner();
    ASSERT_FALSE(window_->FindDescendant("Header")) << "the window before a level has the kit's header now";
  }
  // A step of its growth, which a reading kept from the frame before does not survive.
  void Grow() {
    scale_ += 0.01f;
    window_->SetLocalScale(Vec3(scale_, scale_, 1));
  }

  Ref<SceneObject> window_;
  float scale_ = 0.9f;
};

TEST_F(FrontWindowGrowingTest, TheNamesInItsHiddenBranchesAreFoundAsAFreshWalkFindsThem) {
  // Two hidden pages of its own, each with a header deep in it, of which the first in the tree is the window's title.
  const auto pages = [&] {
    std::vector<Ref<SceneObject>> made;
    for (const char* name : {"PageA", "PageB"}) {
      const Ref<SceneObject> page = SceneObject::Create(name, window_);
      page->SetSize({300, 200});
      SceneObject::Create("Header", SceneObject::Create("Ribbon", page))->SetSize({200, 40});
      page->SetActive(false);
      made.push_back(page);
    }
    return made;
  };
  struct Row {
    const char* what;
    std::function<void(const std::vector<Ref<SceneObject>>& pages)> change;
  };
  const Row rows[] = {
      {"its first header taken away", [](const auto& made) { DestroyNow(made[0]->Find("Ribbon/Header").Get()); }},
      {"its first header renamed and put back",
       [](const auto& made) {
         const Ref<SceneObject> ribbon = made[0]->Find("Ribbon");
         const Ref<SceneObject> header = ribbon->Find("Header");
         header->SetParent(nullptr, false);
         header->name = "Banner";
         header->SetParent(ribbon, false);
       }},
      // A name given where an object stands, as a list that reuses a cell names it anew, notes no change on its
      // branch: what was kept of the branch must not answer with a header that bears the name no longer, nor pass
      // over an object that has come to bear it.
      {"its first header named otherwise where it stands",
       [](const auto& made) { made[0]->Find("Ribbon/Header")->name = "Banner"; }},
      {"its first ribbon named a header where it stands",
       [](const auto& made) { made[0]->Find("Ribbon")->name = "Header"; }},
      {"the pages swapped", [](const auto& made) { made[1]->SetAsFirstSibling(); }},
      {"a header added before the first",
       [](const auto& made) {
         const Ref<SceneObject> header = SceneObject::Create("Header", made[0]);
         header->SetAsFirstSibling();
       }},
      {"the second header brought into the first page",
       [](const auto& made) {
         const Ref<SceneObject> header = made[1]->Find("Ribbon/Header");
         header->SetParent(made[0], false);
         header->SetAsFirstSibling();
       }},
      {"the first page shown", [](const auto& made) { made[0]->SetActive(true); }},
      {"the first page hidden again once shown",
       [this](const auto& made) {
         made[0]->SetActive(true);
         Grow();
         FrontWindowReading::Kept();
         made[0]->SetActive(false);
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    const std::vector<Ref<SceneObject>> made = pages();
    Grow();
    FrontWindowReading::Kept();
    Grow();
    FrontWindowReading::Kept();
    row.change(made);
    Grow();
    FrontWindowReading fresh;
    EXPECT_EQ(Differences(FrontWindowReading::Kept(), fresh), "");
    for (const Ref<SceneObject>& page : made) DestroyNow(page.Get());
  }
}

// While the window before a level grows in, each frame's reading of it is made anew, as its parts stand elsewhere in
// each: none notes how its objects stood, which only a reading that lasts a frame can use. Each is the reading that a
// walk made afresh finds, and once the window rests its reading is kept again.
TEST_F(FrontWindowTest, AWindowGrowingInIsReadAnewEachFrameWithoutNotingHowItStood) {
  Play("start-at 12\nuntil playButton\nwait 3\ntap playButton\nuntil PreLevelWindowAdapter");
  ASSERT_TRUE(FrontWindow());
  const Ref<SceneObject> window = FrontWindow()->Owner();
  ASSERT_TRUE(RestingScale::AnyMovingWithin(*window)) << "the window before a level has stopped growing already";
  const uint64_t noted = FrontWindowReading::StandingsNoted();
  int frames = 0;
  for (; RestingScale::AnyMovingWithin(*window) && frames < 120; ++frames) {
    FrontWindowReading fresh;
    EXPECT_EQ(Differences(FrontWindowReading::Kept(), fresh), "");
    EXPECT_EQ(FrontWindowReading::StandingsNoted(), noted) << "a growing window's reading noted how it stood";
    StepFrames(1);
  }
  ASSERT_GT(frames, 3);
  FrontWindowReading::Kept();
  StepFrames(1);
  ExpectTheKeptReadingToLast(5, "the window at rest was read anew");
}
