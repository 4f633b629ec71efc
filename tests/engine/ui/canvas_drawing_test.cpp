// Draws canvases and looks at the pixels.
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/still_picture.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/sprite.h"
#include "engine/host/screenshot.h"
#include "engine/motion/tweens.h"
#include "engine/scene/scene.h"
#include "engine/ui/branch_culling.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_raycast.h"
#include "engine/ui/child_culling.h"
#include "engine/ui/glyph_cache.h"
#include "engine/ui/graphic.h"
#include "support/interface_test.h"

namespace {

class CanvasDrawingTest : public InterfaceTest {
 protected:
  static Bitmap FrameThatShowsANewPictureAndThrows(const Ref<SceneObject>& fresh);
};

TEST_F(CanvasDrawingTest, ASmallPlainSpriteStretchedOverThePageFillsIt) {
  const auto white = New<Sprite>(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32"><path d="M0 0h32v32H0z" fill="#fff"/></svg>)");
  Show(R"(<Image name="Back" anchor="fill" color="#000"/>)");
  Show(R"(<Image anchor="fill" aspect="Stretch"/>)")->GetComponent<Image>()->sprite = white;
  StepFrames();
  const Bitmap shot = TakeScreenshot();
  for (const auto [x, y] : {std::pair(3, 3), std::pair(1218, 562), std::pair(2430, 1120)}) {
    EXPECT_EQ(shot.At(x, y), 0xFFFFFFFFu) << x;
  }
}

// Where an image's picture draws, within the clear margins that its sprite leaves round it, is where its pixels show:
// a sliced paper that leaves room round itself for its shadow keeps those margins at its borders' size, times their
// scale, and shrinks them with its borders in a rectangle too small for them; a picture stretched over its rectangle
// stretches them with it, and one kept to its aspect draws about the rectangle's middle.
TEST_F(CanvasDrawingTest, AnImageDrawsItsPictureWhereItsDrawnRectStands) {
  // Clear 20 units round it, but for 12 at its foot.
  const auto paper = New<Sprite>(R"(<svg xmlns="http://www.w3.org/2000/svg" width="240" height="240"
      data-slice="100 100 100 100"><rect x="20" y="20" width="200" height="208" fill="#fff"/></svg>)");
  const auto flat = New<Sprite>(R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="60">
      <rect x="10" y="10" width="100" height="44" fill="#fff"/></svg>)");
  const auto narrow = New<Sprite>(R"(<svg xmlns="http://www.w3.org/2000/svg" width="240" height="240"
      data-slice="10 10 10 10"><rect x="30" y="40" width="150" height="170" fill="#fff"/></svg>)");
  const auto plain = New<Sprite>(R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="60">
      <rect x="0" y="0" width="100" height="60" fill="#fff"/></svg>)");
  struct Row {
    const char* what;
    Ref<Sprite> sprite;
    const char* attributes;
  };
  const Row rows[] = {
      {"sliced", paper, R"(size="1000 600")"},
      {"sliced, its borders twice as large", paper, R"(size="1000 600" borderScale="2")"},
      {"sliced, in a rectangle smaller than its borders", paper, R"(size="150 150")"},
      {"stretched", flat, R"(size="600 300" aspect="Stretch")"},
      {"kept to its aspect", flat, R"(size="600 600")"},
      {"covering", flat, R"(size="300 600" aspect="Cover")"},
      {"sliced, margins past borders", narrow, R"(size="1000 600")"},
      {"sliced, turned", paper, R"(size="600 400" rotation="0 0 30")"},
      {"sliced, scaled", paper, R"(size="600 400" scale="1.5 0.7")"},
      {"no margin", plain, R"(size="500 300")"},
  };
  Show(R"(<Image name="Back" anchor="fill" color="#000"/>)");
  for (const Row& row : rows) {
    const Ref<SceneObject> shown = Show(fmt::format("<Image {}/>", row.attributes));
    const Ref<Image> image = shown->GetComponent<Image>();
    image->sprite = row.sprite;
    StepFrames();
    const Bitmap shot = TakeScreenshot();
    Rect lit{Vec2(shot.width, shot.height), Vec2(0)};
    for (int y = 0; y < shot.height; ++y) {
      for (int x = 0; x < shot.width; ++x) {
        if ((shot.At(x, y) & 0xFF) < 0x80) continue;
        // The screen's rows run down from its top, its y up from its foot.
        lit = {glm::min(lit.min, Vec2(x, shot.height - 1 - y)), glm::max(lit.max, Vec2(x + 1, shot.height - y))};
      }
    }
    const Rect drawn = ScreenSpace::RectOf(shown, image->DrawnRect());
    for (int corner = 0; corner < 4; ++corner) {
      const float at = corner < 2 ? drawn.min[corner] : drawn.max[corner - 2];
      const float seen = corner < 2 ? lit.min[corner] : lit.max[corner - 2];
      EXPECT_NEAR(at, seen, 1.5f) << row.what << ", edge " << corner << " of " << drawn.min.x << "," << drawn.min.y
                                  << " to " << drawn.max.x << "," << drawn.max.y;
    }
    DestroyNow(shown.Get());
  }
}

// A sliced picture, a panel or a window's paper, has its clear margins read by the workers that first make it for a
// frame, as a lesson or a notice over the window asks for them: off that very raster where it is made at the scale
// that they are read at, else off one of their own. Any other picture reads them when asked. Either way they are
// those of the same picture measured alone, at whatever size it was first drawn, and a picture read from its bundle
// as it is first drawn measures what was read. An image given another sprite after it was drawn draws where the new
// one's margins say, and a sprite drawn as another picture in its place answers for that picture.
TEST_F(CanvasDrawingTest, APicturesMarginsReadAsItIsFirstDrawnAreThoseMeasuredAlone) {
  // A paper with a soft shadow at its foot, as the kit's windows have.
  const auto paper = [](int side) {
    return fmt::format(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}" data-slice="80 80 80 80">
        <filter id="soft" x="-20%" y="-20%" width="140%" height="140%"><feGaussianBlur stdDeviation="8"/></filter>
        <rect x="24" y="32" width="{1}" height="{1}" rx="40" fill="#402030" opacity="0.6" filter="url(#soft)"/>
        <rect x="24" y="24" width="{1}" height="{2}" rx="40" fill="#fff"/></svg>)svg",
                       side, side - 48, side - 60);
  };
  const std::string flat = R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="60">
      <rect x="10" y="10" width="100" height="44" fill="#fff"/></svg>)";
  const std::string whole = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="60">
      <rect x="0" y="0" width="100" height="60" fill="#fff"/></svg>)";
  struct Row {
    const char* what;
    std::string svg;
    const char* attributes;
    bool fromBundle = false;
  };
  const Row rows[] = {
      {"sliced, at a pixel to a unit", paper(240), R"(size="1000 600")"},
      {"sliced, its borders twice as large", paper(240), R"(size="1000 600" borderScale="2")"},
      {"sliced, its borders a third as large", paper(240), R"(size="400 300" borderScale="0.33")"},
      {"sliced, larger than its margins are read at", paper(900), R"(size="1800 1000")"},
      {"sliced, read from its bundle", paper(240), R"(size="1000 600" borderScale="1.5")", true},
      {"not sliced", flat, R"(size="600 300" aspect="Stretch")"},
  };
  const auto text = [](Vec4 margins) { return fmt::format("{} {} {} {}", margins.x, margins.y, margins.z, margins.w); };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    const Vec4 alone = New<Sprite>(row.svg)->ClearMargins();
    ASSERT_NE(alone, Vec4(0)) << "the picture leaves no margin to read";
    const auto sprite = row.fromBundle ? New<Sprite>(EntryReader([svg = row.svg] { return std::optional(svg); }))
                                       : New<Sprite>(row.svg);
    const Ref<SceneObject> shown = Show(fmt::format("<Image {}/>", row.attributes));
    const Ref<Image> image = shown->GetComponent<Image>();
    image->sprite = sprite;
    StepFrames();
    TakeScreenshot();
    EXPECT_EQ(text(sprite->ClearMargins()), text(alone));
    const Rect drawn = image->DrawnRect();
    image->sprite = New<Sprite>(whole);
    EXPECT_NE(image->DrawnRect(), drawn);
    image->sprite = New<Sprite>(row.svg);
    EXPECT_EQ(image->DrawnRect(), drawn);
    // Drawn as another picture in its place, as one found damaged draws its sound copy, it answers for that one.
    sprite->DrawAs(*New<Sprite>(whole));
    EXPECT_EQ(text(sprite->ClearMargins()), text(Vec4(0)));
    DestroyNow(shown.Get());
  }
}

// What an object's components are is found once and kept: a graphic or a group added to an object that was already
// drawn and hit, or taken from it, must show in the next frame and the next tap.
TEST_F(CanvasDrawingTest, AGraphicOrGroupAddedToOrTakenFromAnObjectAlreadyDrawnShowsAndCatchesTapsAtOnce) {
  const auto plain = Show(R"(<Node name="Plain" anchor="fill"/>)");
  const auto isBlack = [] { return TakeScreenshot().At(1218, 562) == 0xFF000000u; };
  const auto isHit = [&] {
    return std::ranges::any_of(RaycastCanvases(kCenter), [&](const PointerHit& hit) { return hit.object == plain; });
  };
  EXPECT_FALSE(isBlack());
  EXPECT_FALSE(isHit());
  for (int round = 0; round < 2; ++round) {
    const auto image = plain->AddComponent<Image>();
    image->color = Color(0, 0, 0, 1);
    StepFrames();
    EXPECT_TRUE(isBlack()) << round;
    EXPECT_TRUE(isHit()) << round;
    const auto group = plain->AddComponent<CanvasGroup>();
    group->alpha = 0;
    group->blocksRaycasts = false;
    StepFrames();
    EXPECT_FALSE(isBlack()) << round << ": a group that fades it out";
    EXPECT_FALSE(isHit()) << round << ": a group that lets the pointer through";
    DestroyNow(group.Get());
    StepFrames();
    EXPECT_TRUE(isBlack()) << round << ": the group taken away";
    DestroyNow(image.Get());
    StepFrames();
    EXPECT_FALSE(isBlack()) << round;
    EXPECT_FALSE(isHit()) << round;
  }
}

// The level's widgets are layers of their own, below the rest of the canvas, and stop being layers while paused.
TEST_F(CanvasDrawingTest, AWindowsDimCoversTheLayersBelowWhetherTheyKeepTheirOwnOrderOrNot) {
  Show(R"(<Node name="Level" component="Canvas" overrideSorting="true" sortingOrder="-2000" anchor="fill">
    <Image anchor="fill" color="#fff"/>
    <Node name="Widget" component="Canvas" overrideSorting="true" sortingOrder="-700" anchor="fill">
      <Image anchor="fill" color="#f00"/>
    </Node>
  </Node>)");
  Show(R"(<Image anchor="fill" color="#00000080"/>)");
  const auto widget = Named<Canvas>("Widget");
  for (const bool ownOrder : {true, false}) {
    widget->overrideSorting = ownOrder;
    StepFrames();
    const uint32_t pixel = TakeScreenshot().At(1218, 562);
    EXPECT_LT(pixel >> 16 & 0xFF, 0x90) << ownOrder;
    EXPECT_GT(pixel >> 16 & 0xFF, 0x70) << ownOrder;
  }
}

// New glyphs are made in the frame's second recording; a frame that lacks only glyphs must still show its text.
TEST_F(CanvasDrawingTest, TextNewToTheAtlasShowsInItsFirstFrame) {
  Show(R"(<Image anchor="fill" color="#fff"/>)");
  StepFrames();
  TakeScreenshot();
  Show(R"(<Text text="WWWW" fontSize="400" color="#000" anchor="fill"/>)");
  StepFrames();
  const Bitmap first = TakeScreenshot();
  EXPECT_TRUE(std::ranges::any_of(first.pixels, [](uint32_t pixel) { return (pixel & 0xFF) < 0x40; }))
      << "no dark pixel of the text";
  EXPECT_EQ(TakeScreenshot().pixels, first.pixels) << "the first frame drew the glyphs otherwise than the next";
}

// A branch shrunk to nothing, as a tooltip held hidden until it pops up, shows nothing, and nothing is rasterised for
// it until it has a size.
TEST_F(CanvasDrawingTest, ABranchAtNoSizeRasterisesNothingUntilItHasOne) {
  const int64_t glyphs = GlyphsRasterised(), pictures = Sprite::PicturesRasterised();
  const auto tip = Show(R"(<Node size="400" scale="0">
      <Image name="Disc" size="200" position="0 100"/>
      <Text text="Soon" fontSize="80" color="#000" size="400 100" position="0 -100"/>
    </Node>)");
  Named<Image>("Disc")->sprite = New<Sprite>(R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64">
      <circle cx="32" cy="32" r="30" fill="#0a0"/></svg>)");
  StepFrames();
  TakeScreenshot();
  EXPECT_EQ(GlyphsRasterised(), glyphs);
  EXPECT_EQ(Sprite::PicturesRasterised(), pictures);

  tip->SetLocalScale(Vec3(1));
  StepFrames();
  TakeScreenshot();
  EXPECT_GT(GlyphsRasterised(), glyphs) << "the text, at its size";
  EXPECT_GT(Sprite::PicturesRasterised(), pictures) << "the disc, at its size";
}

// An item that pops up from half its size, swells past it and settles back on it, as the shop's items do, has its
// glyphs and pictures rasterised at the size it rests at as it grows, drawn in every frame: no more than drawing it
// once at rest makes. Each showing has letters and a disc of its own, so that neither finds the other's rasters.
TEST_F(CanvasDrawingTest, WhatATweenGrowsIsRasterisedAtTheSizeItRestsAt) {
  const auto pop = [&](std::string_view letters, std::string_view colour, bool everyFrame) {
    const int64_t glyphs = GlyphsRasterised(), pictures = Sprite::PicturesRasterised();
    const auto item = Show(fmt::format(R"(<Node size="600" scale="0.5">
        <Image name="Disc{0}" size="300" position="0 150"/>
        <Text text="{0}" fontSize="90" color="#000" size="600 120" position="0 -150"/>
      </Node>)",
                                       letters));
    Named<Image>(fmt::format("Disc{}", letters))->sprite = New<Sprite>(fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64"><circle cx="32" cy="32" r="30" fill="{}"/></svg>)",
        colour));
    Tweens::NewSequence(item).Append(Tweens::Scale(item, 1.07f, 0.2f)).Append(Tweens::Scale(item, 1, 0.1f));
    for (int frame = 0; frame < 30; ++frame) {
      StepFrames();
      if (everyFrame) TakeScreenshot();
    }
    TakeScreenshot();
    Destroy(item);
    StepFrames();
    return std::pair(GlyphsRasterised() - glyphs, Sprite::PicturesRasterised() - pictures);
  };
  const auto [restGlyphs, restPictures] = pop("ABCDE", "#0a0", false);
  ASSERT_GT(restGlyphs, 0);
  const auto [grownGlyphs, grownPictures] = pop("FGHJK", "#a00", true);
  EXPECT_LE(grownGlyphs, restGlyphs);
  EXPECT_LE(grownPictures, restPictures);
}

// Counts how often the branch that it stands in is drawn.
struct PaintCount : Graphic {
  int paints = 0;
  void Paint(DrawList&) override { ++paints; }
};

// A frame recorded again for the pictures and glyphs new to it takes over, from its first recording, the branches
// that lacked nothing, drawn only once, and looks as it would had it drawn them again: two pictures that share a call
// before the new ones, and a picture of a texture of its own after them, whose triangles come later in the list than
// they did the first time, as the new glyphs were drawn as nothing then. The new picture and the one after are half
// seen through, so that nothing drawn twice hides.
TEST_F(CanvasDrawingTest, AFrameRecordedAgainForNewPicturesTakesOverTheBranchesThatLackedNone) {
  const auto square = [](const char* colour) {
    return New<Sprite>(fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="50" height="50">
        <path d="M0 0h50v50H0z" fill="{}"/></svg>)",
                                   colour));
  };
  const Ref<Sprite> red = square("#f00"), green = square("#0f0"), yellow = square("#ff0");
  const auto counted = [](const Ref<SceneObject>& branch) { return branch->Children()[0]->AddComponent<PaintCount>(); };
  Show(R"(<Image anchor="fill" color="#000"/>)");
  Show(R"(<Image size="300" position="-900 0"/>)")->GetComponent<Image>()->sprite = red;
  const auto before = Show(R"(<Image size="300" position="-500 0"><Node size="100"/></Image>)");
  before->GetComponent<Image>()->sprite = green;
  const auto fresh = Show(R"(<Node size="300" active="false">
      <Image name="Yellow" size="300" position="0 200" color="#FFFFFF80"/>
      <Text text="WW" fontSize="200" color="#fff" size="300" position="0 -200"/>
      <Image name="RedAgain" size="100" position="0 -400"/>
    </Node>)");
  Named<Image>("Yellow")->sprite = yellow;
  Named<Image>("RedAgain")->sprite = red;
  // Wider than a page of the atlas, so on a texture of its own: its triangles begin a call.
  const auto after = Show(R"(<Image size="2100 40" position="0 500" color="#FFFFFF80"><Node size="100"/></Image>)");
  after->GetComponent<Image>()->sprite =
      New<Sprite>(R"(<svg xmlns="http://www.w3.org/2000/svg" width="2100" height="40">
      <path d="M0 0h2100v40H0z" fill="#00f"/></svg>)");
  const Ref<PaintCount> countBefore = counted(before), countAfter = counted(after);
  StepFrames();
  TakeScreenshot();

  fresh->SetActive(true);
  StepFrames();
  const int paintsBefore = countBefore->paints, paintsAfter = countAfter->paints;
  const Bitmap first = TakeScreenshot();
  EXPECT_EQ(countBefore->paints - paintsBefore, 1) << "the branch before the new pictures was drawn again";
  EXPECT_EQ(countAfter->paints - paintsAfter, 1) << "the branch after the new pictures was drawn again";
  EXPECT_EQ(first.At(1218, 362) & 0xFFFFFF, 0x808000u) << "the new picture, half seen through";
  EXPECT_EQ(TakeScreenshot().pixels, first.pixels) << "the frame recorded again drew otherwise than the next";
}

// Throws as it is drawn, as a faulty graphic may.
struct FaultyPaint : Graphic {
  void Paint(DrawList&) override { throw std::runtime_error("a faulty graphic"); }
};

// The frame that first shows a picture, a branch in it throwing as it is drawn in each recording of the frame, which
// draws as the next frame does.
Bitmap CanvasDrawingTest::FrameThatShowsANewPictureAndThrows(const Ref<SceneObject>& fresh) {
  TakeScreenshot();
  Log::TakeErrors();
  fresh->SetActive(true);
  StepFrames();
  const Bitmap first = TakeScreenshot();
  EXPECT_THAT(Log::TakeErrors(), testing::SizeIs(2)) << "thrown in each recording";
  EXPECT_EQ(TakeScreenshot().pixels, first.pixels);
  Log::TakeErrors();
  return first;
}

// A branch whose drawing a throw cut short in the first recording is drawn again in the second, as it was drawn the
// first time, and is not taken over half made.
TEST_F(CanvasDrawingTest, ABranchThatThrewIsDrawnAgainInAFrameRecordedAgain) {
  Show(R"(<Image anchor="fill" color="#000"/>)");
  const auto fresh = Show(R"(<Image size="300" position="-500 0" active="false"/>)");
  fresh->GetComponent<Image>()->sprite = New<Sprite>(R"(<svg xmlns="http://www.w3.org/2000/svg" width="50" height="50">
      <path d="M0 0h50v50H0z" fill="#ff0"/></svg>)");
  const auto faulty = Show(R"(<Image size="300" position="500 0" color="#00f"><Node size="100"/></Image>)");
  faulty->Children()[0]->AddComponent<FaultyPaint>();
  const Bitmap first = FrameThatShowsANewPictureAndThrows(fresh);
  EXPECT_EQ(first.At(718, 562), 0xFFFFFF00u) << "the new picture";
  EXPECT_EQ(first.At(1718, 562), 0xFF0000FFu) << "what the faulty branch drew before it threw";
}

// The same where the branch that threw begins as the list stood there the first time, after a picture drawn from the
// start on the new picture's page of the atlas: all that the throw left unended is drawn again, the graphic that threw
// among it, so the throw ends the canvas's drawing there again, and what follows the branch is drawn in neither
// recording.
TEST_F(CanvasDrawingTest, ABranchThatThrewWhereTheListStandsAsItDidIsDrawnAgainInAFrameRecordedAgain) {
  const auto square = [](const char* colour) {
    return New<Sprite>(fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="50" height="50">
        <path d="M0 0h50v50H0z" fill="{}"/></svg>)",
                                   colour));
  };
  Show(R"(<Image anchor="fill" color="#000"/>)");
  const auto fresh = Show(R"(<Image size="300" position="-500 0" active="false"/>)");
  fresh->GetComponent<Image>()->sprite = square("#0f0");
  Show(R"(<Image size="300" position="0 300"/>)")->GetComponent<Image>()->sprite = square("#00f");
  Show(R"(<Node size="300"><Node size="100"><Node size="50"/></Node></Node>)")
      ->Children()[0]
      ->Children()[0]
      ->AddComponent<FaultyPaint>();
  Show(R"(<Image size="300" position="500 0" color="#f00"/>)");
  const Bitmap first = FrameThatShowsANewPictureAndThrows(fresh);
  EXPECT_EQ(first.At(718, 562), 0xFF00FF00u) << "the new picture";
  EXPECT_EQ(first.At(1718, 562), 0xFF000000u) << "what follows the throw";
}

// The largest difference between two pictures in any channel of any pixel.
int LargestDifference(const Bitmap& one, const Bitmap& other) {
  int largest = 0;
  for (size_t at = 0; at < one.pixels.size(); ++at) {
    for (int shift = 0; shift < 32; shift += 8) {
      largest = std::max(largest, std::abs(static_cast<int>(one.pixels[at] >> shift & 0xFF) -
                                           static_cast<int>(other.pixels[at] >> shift & 0xFF)));
    }
  }
  return largest;
}

// A model held in a still picture looks as it does drawn directly, to the rounding of a channel, and is drawn again
// only when it is refreshed, moved or faded.
TEST_F(CanvasDrawingTest, AHeldModelLooksAsDrawnDirectlyAndIsDrawnAgainOnlyWhenRefreshedMovedOrFaded) {
  Show(R"(<Image anchor="fill" color="#fff"/>)");
  const auto held = Show(R"(<Node name="Held" component="StillPicture CanvasGroup" size="300" position="100.3 40.6">
    <Sphere name="Model" size="200" position="0 -20 0" color="#c04020" gloss="1"/>
    <Box size="60" position="80 80 -150" rotation="20 30 0" color="#2040c0"/>
  </Node>)");
  const auto still = held->GetComponent<StillPicture>();
  const auto pixelAt = [&](const Bitmap& picture, Vec2 offset) {
    const Vec2 at = ScreenSpace::RectOf(held).Center() + offset;
    return picture.At(static_cast<int>(at.x), Screen::Height() - 1 - static_cast<int>(at.y));
  };
  still->SetEnabled(false);
  const Bitmap direct = TakeScreenshot();
  still->SetEnabled(true);
  const Bitmap shown = TakeScreenshot();
  EXPECT_LE(LargestDifference(direct, shown), 1);
  EXPECT_NE(pixelAt(shown, {0, -20}), 0xFFFFFFFFu) << "the model does not show";

  const auto model = Named<MeshRenderer>("Model");
  model->tint = {0.2f, 1, 0.2f};
  EXPECT_EQ(TakeScreenshot().pixels, shown.pixels) << "drawn again without being refreshed";
  still->Refresh();
  const uint32_t green = pixelAt(TakeScreenshot(), {0, -20});
  EXPECT_NE(green, pixelAt(shown, {0, -20}));

  // Moved by a part of a pixel, it is drawn again, with what has changed since.
  model->tint = {};
  held->SetLocalPosition(held->LocalPosition() + Vec3(-400.5f, 0, 0));
  const uint32_t moved = pixelAt(TakeScreenshot(), {0, -20});
  EXPECT_GT(moved >> 16 & 0xFF, (moved >> 8 & 0xFF) + 0x40) << "not drawn again at its new place";
  held->GetComponent<CanvasGroup>()->alpha = 0.5f;
  const uint32_t faded = pixelAt(TakeScreenshot(), {0, -20});
  EXPECT_GT(faded & 0xFF, (moved & 0xFF) + 0x20) << "not faded";
}

// A held picture is shown from a copy of what was drawn into it, so a model held within another held picture must be
// copied before the outer one is drawn: it then shows in the first frame, and again once refreshed, as drawn directly.
TEST_F(CanvasDrawingTest, AModelHeldWithinAHeldPictureShowsInItsFirstFrameAndOnceRefreshed) {
  Show(R"(<Image anchor="fill" color="#fff"/>)");
  const auto outer = Show(R"(<Node name="Outer" component="StillPicture" size="400" position="-200.4 30.2">
    <Image size="380" color="#20a060"/>
    <Node name="Inner" component="StillPicture" size="300" position="10 -10">
      <Sphere name="Model" size="200" color="#c04020" gloss="1"/>
    </Node>
  </Node>)");
  const auto stills = {outer->GetComponent<StillPicture>(), Named<StillPicture>("Inner")};
  const auto showsAsDrawnDirectly = [&](const char* when) {
    for (const auto& still : stills) still->SetEnabled(false);
    const Bitmap direct = TakeScreenshot();
    for (const auto& still : stills) still->SetEnabled(true);
    EXPECT_LE(LargestDifference(direct, TakeScreenshot()), 1) << when;
  };
  showsAsDrawnDirectly("in the first frame");
  Named<MeshRenderer>("Model")->tint = {0.2f, 1, 0.2f};
  for (const auto& still : stills) still->Refresh();
  showsAsDrawnDirectly("once refreshed");
}

// The painter searches the tree for what it draws, such as the layers that keep their own order, only once the running
// tree has changed, and work on templates or under an inactive object does not count as such a change; whatever such
// work leads to must still show as soon as it joins the running tree.
TEST_F(CanvasDrawingTest, WhatChangesOutsideTheRunningTreeShowsOnceItJoinsIt) {
  const auto isBlackAt = [](int x) { return TakeScreenshot().At(x, 562) == 0xFF000000u; };
  const auto closed = Show(R"(<Node name="Closed" anchor="fill" active="false">
    <Node name="Hidden" component="Canvas" overrideSorting="true" anchor="fill" active="false">
      <Image size="100" position="-600 0" color="#000"/>
    </Node>
    <Node name="Bare" anchor="fill"><Image size="100" position="600 0" color="#000"/></Node>
  </Node>)");
  TakeScreenshot();
  const uint64_t before = SceneObject::TreeVersion();
  Named("Hidden")->SetActive(true);
  Named("Bare")->AddComponent<Canvas>()->overrideSorting = true;
  const auto figure = Scene::CreateTemplateNode(nullptr);
  SceneObject::Create("Part", figure)->AddComponent<Image>();
  EXPECT_EQ(SceneObject::TreeVersion(), before) << "a closed window's or a template's change made the tree new";
  DestroyNow(figure.Get());  // as its bundle would: a template is no scene's, so nothing else takes it apart
  EXPECT_FALSE(isBlackAt(618));

  closed->SetActive(true);
  EXPECT_TRUE(isBlackAt(618)) << "a layer shown while its window was closed";
  EXPECT_TRUE(isBlackAt(1818)) << "a layer made while its window was closed";

  // Of two layers of one sorting order the later in the tree draws on top; a move that keeps the order changes nothing.
  const auto white = Show(R"(<Node component="Canvas" overrideSorting="true" anchor="fill">
    <Image size="100" position="-600 0" color="#fff"/>
  </Node>)");
  EXPECT_FALSE(isBlackAt(618));
  const uint64_t ordered = SceneObject::TreeVersion();
  white->SetAsLastSibling();
  EXPECT_EQ(SceneObject::TreeVersion(), ordered);
  white->SetAsFirstSibling();
  EXPECT_TRUE(isBlackAt(618)) << "drawn in its old order";
}

// A branch that declares how far it reaches is passed by whole while that lies out of view, and drawn as soon as any
// of its reach comes into view.
TEST_F(CanvasDrawingTest, ABranchIsPassedByOnlyWhileAllThatItReachesIsOutOfView) {
  // Its own rectangle ends 350 pixels left of the screen; its child stands 400 to the right of that, on the screen.
  const auto branch = Show(R"(<Node name="Branch" component="BranchCulling" size="100" position="-1618 0">
    <Image size="60" position="450 0" color="#000"/>
  </Node>)");
  const auto culling = branch->GetComponent<BranchCulling>();
  const auto childShows = [] { return TakeScreenshot().At(50, 562) == 0xFF000000u; };
  for (const auto& [reach, shows] : {std::pair(100.0f, false), std::pair(500.0f, true), std::pair(0.0f, false)}) {
    culling->reach = reach;
    EXPECT_EQ(childShows(), shows) << reach;
  }
  branch->SetLocalPosition({-1218, 0, 0});
  EXPECT_TRUE(TakeScreenshot().At(450, 562) == 0xFF000000u) << "passed by with its rectangle in view";
  culling->SetEnabled(false);
  branch->SetLocalPosition({-1618, 0, 0});
  EXPECT_TRUE(childShows()) << "passed by while its culling was off";
}

// The children of a culling object are each passed by while all that they may draw lies out of view, however they are
// stretched or turned: each of these stands beside the screen but reaches onto its left edge.
TEST_F(CanvasDrawingTest, EachChildIsPassedByOnlyWhileAllThatItMayDrawIsOutOfView) {
  const auto row = Show(R"(<Node component="ChildCulling" anchor="fill">
    <Node name="Reaching" size="100" position="-1900 300"><Image size="60" position="800 0" color="#000"/></Node>
    <Image name="Stretched" size="100" position="-1700 0" scale="10 1" color="#000"/>
    <Image name="Turned" size="20 1400" position="-1900 -300" rotation="0 0 90" color="#000"/>
  </Node>)");
  const auto culling = row->GetComponent<ChildCulling>();
  const auto shows = [](int y) { return TakeScreenshot().At(5, y) == 0xFF000000u; };
  StepFrames();
  EXPECT_TRUE(shows(562)) << "stretched";
  EXPECT_TRUE(shows(862)) << "turned";
  const auto reachingShows = [] { return TakeScreenshot().At(118, 262) == 0xFF000000u; };
  for (const auto& [reach, drawn] : {std::pair(100.0f, false), std::pair(1000.0f, true), std::pair(0.0f, false)}) {
    culling->reach = reach;
    EXPECT_EQ(reachingShows(), drawn) << reach;
  }
  culling->SetEnabled(false);
  EXPECT_TRUE(reachingShows()) << "passed by while its culling was off";
}

// The painter judges the children from where it last found them while none changed: a child passed by beside the
// screen must show in the very next picture once it, or anything above it, brings it into view.
TEST_F(CanvasDrawingTest, AChildPassedByShowsAsSoonAsAChangeBringsItIntoView) {
  const auto holder = Show(R"(<Node name="Holder" anchor="fill"><Node name="Row" component="ChildCulling" anchor="fill">
    <Image name="Shown" size="40" position="-1100 0" color="#000"/>
    <Image name="Beside" size="100" position="-1700 300" color="#000"/>
    <Image name="Hidden" size="100" position="0 -300" color="#000" active="false"/>
  </Node></Node>)");
  const auto row = holder->Find("Row");
  const auto beside = row->Find("Beside");
  const auto black = [](int x, int y) { return TakeScreenshot().At(x, y) == 0xFF000000u; };
  const std::vector<std::pair<std::string, std::function<void()>>> changes = {
      {"moved", [&] { beside->SetLocalPosition({-1100, 300, 0}); }},
      {"resized", [&] { beside->SetSizeDelta({1300, 100}); }},
      {"scaled", [&] { beside->SetLocalScale({13, 1, 1}); }},
      {"its parent moved", [&] { row->SetLocalPosition({600, 0, 0}); }},
      {"an object above moved", [&] { holder->SetLocalPosition({600, 0, 0}); }},
  };
  for (const auto& [change, make] : changes) {
    StepFrames();
    ASSERT_TRUE(black(118, 562)) << change;
    EXPECT_FALSE(black(118, 262)) << change << ": before";
    make();
    EXPECT_TRUE(black(118, 262)) << change;
    beside->SetLocalPosition({-1700, 300, 0});
    beside->SetSizeDelta({100, 100});
    beside->SetLocalScale(Vec3(1));
    row->SetLocalPosition(Vec3(0));
    holder->SetLocalPosition(Vec3(0));
  }
  EXPECT_FALSE(black(1218, 862));
  row->Find("Hidden")->SetActive(true);
  EXPECT_TRUE(black(1218, 862)) << "activated";
  row->Find("Shown")->SetActive(false);
  EXPECT_FALSE(black(118, 562)) << "deactivated";
  const auto late = Scene::Clone(*beside, row, std::nullopt);
  late->SetAnchoredPosition({-1100, 0});
  EXPECT_TRUE(black(118, 562)) << "a child that joined";
  late->SetAsFirstSibling();
  EXPECT_TRUE(black(118, 562)) << "a child moved among its siblings";
}

}  // namespace
