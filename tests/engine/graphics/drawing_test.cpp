// Draws through the offscreen context and looks at the pixels.
#include <ranges>
#include <stdexcept>
#include <thread>

#include "engine/core/worker_pool.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/device.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/texture_atlas.h"
#include "engine/host/screenshot.h"
#include "support/sketch_test.h"

namespace {

class DrawingTest : public SketchTest {
 protected:
  // A picture as wide as a screen, red above blue, drawn over the whole screen: each half shows to its outermost
  // pixels. Its region tells where it went.
  static TextureRegion DrawAPictureAScreenAcross();
  // Draws the picture over the square from (0, 0) to (100, 100) in each frame, added to the atlas in the first: the
  // region tells where it went, once a frame is drawn.
  static std::shared_ptr<const TextureRegion> DrawOverTheSquare(const Bitmap& picture);

  // Red above blue, with a green strip down the left side.
  const Ref<Sprite> flag = New<Sprite>(R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20"
      data-slice="5 0 0 10"><path d="M0 0h20v10H0z" fill="#f00"/><path d="M0 10h20v10H0z" fill="#00f"/>
      <path d="M0 0h5v20H0z" fill="#0f0"/></svg>)");
};

TEST_F(DrawingTest, NearerMeshesHideFartherOnesAndTheMaskPicksLayers) {
  Spawn(R"(<Box position="3 7 0" size="2" color="#f00" glow="1"/>)");
  Spawn(R"(<Sphere position="3 7 5" size="5" color="#0f0" glow="1" layer="Map"/>)");
  EXPECT_EQ(PixelAt(30, 70), kRed);
  EXPECT_EQ(PixelAt(30, 85), kGreen);
  EXPECT_EQ(PixelAt(30, 30), kBlack);

  camera->GetComponent<Camera>()->cullingMask = MaskOf(Layer::Default);
  EXPECT_EQ(PixelAt(30, 85), kBlack);
}

TEST_F(DrawingTest, SlicedSpritesKeepTheirBordersAndShareADrawCall) {
  AddOverlay([&](DrawList& list) {
    list.AddSlicedSprite(*flag, {{0, 0}, {50, 100}}, {});
    list.AddSprite(*flag, {{50, 0}, {100, 100}}, {});
    list.AddRect({{90, 90}, {100, 100}}, {}, {0, 1, 0});
  });
  EXPECT_EQ(PixelAt(2, 50), kGreen);
  EXPECT_EQ(PixelAt(10, 95), kRed);
  EXPECT_EQ(PixelAt(10, 70), kBlue);
  EXPECT_EQ(PixelAt(58, 70), kGreen);
  EXPECT_EQ(PixelAt(80, 70), kRed);
  EXPECT_EQ(PixelAt(95, 95), kGreen);
  EXPECT_EQ(DrawOffscreen(), 1);
}

// See-through quads on two textures, and on none, join the call of earlier ones of their state past others that
// cover none of their pixels, and only so: each row's picture is that of its quads drawn each in a call of its own,
// which a clip of its own for each quad, a hundredth of a pixel short of the screen's edge, gives them.
TEST_F(DrawingTest, QuadsJoinAnEarlierCallOnlyPastWhatCoversNoneOfTheirPixels) {
  const Ref<Texture> pale = New<Texture>(Bitmap(4, 4, 0xFFFFFFFF)), dim = New<Texture>(Bitmap(4, 4, 0x80404040));
  const Color red{1, 0, 0, 0.6f}, green{0, 1, 0, 0.6f}, blue{0, 0, 1, 0.6f};
  struct Quad {
    Rect rect;
    Ref<Texture> texture;
    Color color;
  };
  struct Row {
    const char* what;
    std::vector<Quad> quads;
    int calls;
  };
  const Row rows[] = {
      {"labels on panels, side by side",
       {{{{0, 0}, {30, 30}}, pale, red},
        {{{5, 5}, {25, 25}}, dim, green},
        {{{40, 0}, {70, 30}}, pale, blue},
        {{{45, 5}, {65, 25}}, dim, red},
        {{{0, 40}, {30, 70}}, pale, green},
        {{{5, 45}, {25, 65}}, dim, blue}},
       2},
      {"one between that overlaps both",
       {{{{0, 0}, {40, 40}}, pale, red}, {{{30, 30}, {70, 70}}, dim, green}, {{{60, 60}, {100, 100}}, pale, blue}},
       3},
      {"untextured before textured",
       {{{{0, 0}, {30, 30}}, nullptr, red},
        {{{40, 0}, {70, 30}}, pale, green},
        {{{0, 40}, {30, 70}}, dim, blue},
        {{{20, 20}, {50, 50}}, nullptr, red}},
       2},
  };
  const Row* row = nullptr;
  bool callsOfTheirOwn = false;
  AddOverlay([&](DrawList& list) {
    for (size_t i = 0; i < row->quads.size(); ++i) {
      const Quad& quad = row->quads[i];
      if (callsOfTheirOwn) list.PushClip({{0, 0}, {100, 100 - 0.01f * static_cast<float>(i + 1)}});
      list.AddRect(quad.rect, quad.texture ? TextureRegion{quad.texture} : TextureRegion{}, quad.color);
      if (callsOfTheirOwn) list.PopClip();
    }
  });
  for (const Row& each : rows) {
    SCOPED_TRACE(each.what);
    row = &each;
    callsOfTheirOwn = false;
    EXPECT_EQ(DrawOffscreen(), each.calls);
    const Bitmap joined = TakeScreenshot();
    callsOfTheirOwn = true;
    EXPECT_EQ(DrawOffscreen(), static_cast<int>(each.quads.size()));
    const Bitmap apart = TakeScreenshot();
    EXPECT_EQ(std::ranges::count_if(std::views::iota(size_t{0}, apart.pixels.size()),
                                    [&](size_t i) { return joined.pixels[i] != apart.pixels[i]; }),
              0);
  }
}

TEST_F(DrawingTest, ClipsAndMasksNestAndEnd) {
  AddOverlay([](DrawList& list) {
    const auto mask = [&](const Rect& shape, bool inverted) {
      list.BeginMask();
      list.AddRect(shape, TextureAtlas::Add(Bitmap(2, 2, kRed)), {});
      list.EndMask(inverted);
    };
    const Rect all{{0, 0}, {100, 100}};
    list.PushClip({{0, 0}, {100, 80}});
    mask({{0, 0}, {60, 100}}, false);
    mask({{20, 20}, {40, 40}}, true);
    list.AddRect(all, {}, {1, 0, 0});
    list.PopMask();
    list.PopMask();
    list.PopClip();
    mask({{90, 90}, {100, 100}}, false);
    list.AddRect(all, {}, {0, 0, 1});
    list.PopMask();
  });
  EXPECT_EQ(PixelAt(10, 10), kRed);
  EXPECT_EQ(PixelAt(30, 30), kBlack);
  EXPECT_EQ(PixelAt(70, 10), kBlack);
  EXPECT_EQ(PixelAt(10, 90), kBlack);
  EXPECT_EQ(PixelAt(95, 95), kBlue);
}

TEST_F(DrawingTest, AModelInAWindowCoversWhatWasDrawnBeforeItWhateverItsDepth) {
  const auto near = Spawn(R"(<Box position="50 50 -500" size="60" color="#f00" glow="1"/>)");
  const auto far = Spawn(R"(<Box position="50 50 500" size="20" color="#0f0" glow="1"/>)");
  const auto window = AddOverlay([&](DrawList& list) {
    near->GetComponent<Renderer>()->Draw(list);
    list.transform = Mat4(1);
    list.AddRect({{0, 0}, {100, 50}}, {}, {0, 0, 1});
    far->GetComponent<Renderer>()->Draw(list);
  });
  near->SetParent(window);
  far->SetParent(window);
  EXPECT_EQ(PixelAt(50, 70), kRed);
  EXPECT_EQ(PixelAt(50, 30), kBlue);
  EXPECT_EQ(PixelAt(50, 45), kGreen);
}

TEST_F(DrawingTest, ACamerasTextureShowsUprightInTheSameFrame) {
  const auto texture = New<RenderTexture>(64, 64);
  camera->GetComponent<Camera>()->targetTexture = texture;
  Spawn(R"(<Box position="2 8 0" size="3" color="#f00" glow="1"/>)");
  AddOverlay([&](DrawList& list) { list.AddRect({{0, 0}, {100, 100}}, {texture}, {}); });
  EXPECT_EQ(PixelAt(20, 80), kRed);
  EXPECT_EQ(PixelAt(20, 20), kBlack);
}

// A scrolled list clips each of its cells again: a cell beyond the list's edge must not count as seen.
TEST_F(DrawingTest, NothingIsVisibleThroughClipsThatDoNotOverlap) {
  std::vector<bool> seen;
  AddOverlay([&](DrawList& list) {
    list.PushClip({{0, 0}, {50, 100}});
    seen.push_back(list.IsVisible({{40, 0}, {70, 100}}));
    list.PushClip({{60, 0}, {100, 100}});
    seen.push_back(list.IsVisible({{40, 0}, {70, 100}}));
    list.PopClip();
    seen.push_back(list.IsVisible({{40, 0}, {70, 100}}));
    list.PopClip();
  });
  TakeScreenshot();
  EXPECT_EQ(seen, (std::vector<bool>{true, false, true}));
}

TEST_F(DrawingTest, ASpriteComesBackAfterTheAtlasOutgrewItsBudget) {
  AddOverlay([&](DrawList& list) { list.AddSprite(*flag, {{0, 0}, {100, 100}}, {}); });
  const TextureRegion before = flag->Region(5);
  for (int i = 0; i < 5; ++i) TextureAtlas::Add(Bitmap(2048, 2048));
  EXPECT_EQ(PixelAt(80, 80), kRed);
  EXPECT_FALSE(before);
}

// A picture whose entry turned out damaged as it was first drawn, and was drawn as nothing, draws the one taken in its
// place, for whatever holds it, from the next frame on.
TEST_F(DrawingTest, ADamagedPictureDrawsTheOneTakenInItsPlace) {
  const auto damaged = New<Sprite>(EntryReader([] { return std::optional<std::string>(); }));
  AddOverlay([&](DrawList& list) { list.AddSprite(*damaged, {{0, 0}, {100, 100}}, {}); });
  EXPECT_EQ(PixelAt(80, 80), kBlack);
  ASSERT_TRUE(damaged->FoundDamaged());

  damaged->DrawAs(*flag);
  EXPECT_FALSE(damaged->FoundDamaged());
  EXPECT_EQ(damaged->Size(), flag->Size());
  EXPECT_EQ(PixelAt(80, 80), kRed);
  EXPECT_EQ(PixelAt(80, 20), kBlue);
}

// Pictures of 600 pixels square stand three to a shelf and three shelves to a page.
void FillAtlasPages(int pages) {
  for (int i = 0; i < 9 * pages; ++i) TextureAtlas::Add(Bitmap(600, 600));
}

std::shared_ptr<const TextureRegion> DrawingTest::DrawOverTheSquare(const Bitmap& picture) {
  // Held by the overlay, which draws in every frame after this returns too.
  const auto region = std::make_shared<TextureRegion>();
  AddOverlay([region, picture](DrawList& list) {
    if (!*region) *region = TextureAtlas::Add(picture);
    list.AddRect({{0, 0}, {100, 100}}, *region, {});
  });
  return region;
}

TextureRegion DrawingTest::DrawAPictureAScreenAcross() {
  constexpr int kWidth = 1600, kHeight = 1024;
  Bitmap halves(kWidth, kHeight, kRed);
  std::fill(halves.pixels.begin() + kWidth * kHeight / 2, halves.pixels.end(), kBlue);
  const auto region = DrawOverTheSquare(halves);
  EXPECT_EQ(PixelAt(50, 99), kRed);
  EXPECT_EQ(PixelAt(50, 0), kBlue);
  EXPECT_EQ(PixelAt(0, 51), kRed);
  EXPECT_EQ(PixelAt(99, 48), kBlue);
  return *region;
}

TEST_F(DrawingTest, TheAtlasTakesItsNextPageFromTheOneMadeAheadAndDrawsOnIt) {
  TakeScreenshot();
  ASSERT_TRUE(TextureAtlas::PrepareSparePage());
  EXPECT_FALSE(TextureAtlas::PrepareSparePage()) << "a second page was made while one was in reserve";
  FillAtlasPages(2);
  EXPECT_TRUE(TextureAtlas::PrepareSparePage()) << "a new page was made while one was in reserve";
  AddOverlay([&](DrawList& list) { list.AddSprite(*flag, {{0, 0}, {100, 100}}, {}); });
  EXPECT_EQ(PixelAt(80, 80), kRed);
  EXPECT_EQ(PixelAt(2, 80), kGreen);
}

// A backdrop or a glow behind a whole window, as wide as most screens and half a page high, goes into the page made
// ahead, rather than into a texture of its own made in the window's first frame, and shows whole there, to its
// outermost pixels.
TEST_F(DrawingTest, APictureAScreenAcrossTakesThePageMadeAhead) {
  FillAtlasPages(1);
  TakeScreenshot();
  ASSERT_TRUE(TextureAtlas::PrepareSparePage());
  const TextureRegion region = DrawAPictureAScreenAcross();
  EXPECT_EQ(region.texture->Size(), Vec2(2048)) << "the picture has a texture of its own";
  EXPECT_TRUE(TextureAtlas::PrepareSparePage()) << "the page made ahead was not taken";
}

// With no page in reserve, such a picture is not worth a page made in the frame, and takes a texture of its own.
TEST_F(DrawingTest, APictureAScreenAcrossMakesNoPageInTheFrame) {
  FillAtlasPages(1);
  const TextureRegion region = DrawAPictureAScreenAcross();
  EXPECT_NE(region.texture->Size(), Vec2(2048)) << "a page was made for the picture";
}

// Too wide to share a page, a picture takes a texture of its own, and keeps its colours there.
TEST_F(DrawingTest, APictureWiderThanAPageKeepsItsColours) {
  Bitmap halves(2100, 4, kRed);
  for (int y = 0; y < halves.height; ++y) std::fill_n(&halves.At(halves.width / 2, y), halves.width / 2, kBlue);
  const auto region = DrawOverTheSquare(halves);
  EXPECT_EQ(PixelAt(10, 50), kRed);
  EXPECT_EQ(PixelAt(90, 50), kBlue);
  EXPECT_EQ(region->texture->Size(), Vec2(2100, 4)) << "the picture shares a page";
}

TEST_F(DrawingTest, ThePageInReserveOutlastsTheAtlasOutgrowingItsBudget) {
  TakeScreenshot();
  TextureAtlas::PrepareSparePage();
  for (int i = 0; i < 5; ++i) TextureAtlas::Add(Bitmap(2048, 2048));
  TakeScreenshot();
  EXPECT_FALSE(TextureAtlas::PrepareSparePage());
}

TEST_F(DrawingTest, ASmallSpriteStretchedOverAPageFillsIt) {
  Screen::Resize(2436, 1125);
  const Ref<Sprite> white = New<Sprite>(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32"><path d="M0 0h32v32H0z" fill="#fff"/></svg>)");
  AddOverlay([&](DrawList& list) { list.AddSprite(*white, {{0, 0}, Screen::Size()}, {}); });
  for (const auto [x, y] : {std::pair(2, 2), std::pair(609, 281), std::pair(2433, 1122)})
    EXPECT_EQ(PixelAt(x, y), 0xFFFFFFFFu) << x;
}

TEST_F(DrawingTest, AGradientThatAsksForFewPixelsIsStretchedOverTheScreen) {
  const Ref<Sprite> fade = New<Sprite>(R"xml(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"
      data-sharpest="2"><defs><linearGradient id="g" x2="0" y2="1"><stop offset="0" stop-color="#f00"/>
      <stop offset="1" stop-color="#00f"/></linearGradient></defs><path d="M0 0h10v10H0z" fill="url(#g)"/></svg>)xml");
  const TextureRegion region = fade->Region(10);
  EXPECT_EQ(glm::abs(region.uv.Size() * region.texture->Size()), Vec2(20));

  AddOverlay([&](DrawList& list) { list.AddSprite(*fade, {{0, 0}, Screen::Size()}, {}); });
  const auto redAndBlue = [](uint32_t pixel) { return std::pair(pixel >> 16 & 0xFF, pixel & 0xFF); };
  const auto [topRed, topBlue] = redAndBlue(PixelAt(50, 97));
  const auto [middleRed, middleBlue] = redAndBlue(PixelAt(50, 50));
  const auto [bottomRed, bottomBlue] = redAndBlue(PixelAt(50, 2));
  EXPECT_GT(topRed, 230u);
  EXPECT_LT(topBlue, 25u);
  EXPECT_NEAR(middleRed, middleBlue, 16);
  EXPECT_LT(bottomRed, 25u);
  EXPECT_GT(bottomBlue, 230u);
}

// A window's pictures are rasterised together on the workers between two recordings of its first frame, which must
// show every one of them, as one picture at a time would.
TEST_F(DrawingTest, ManyPicturesNewInOneFrameAllShowInThatFrame) {
  constexpr int kColumns = 10;
  std::vector<Ref<Sprite>> squares;
  for (int i = 0; i < kColumns; ++i) {
    squares.push_back(New<Sprite>(fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">
        <path d="M0 0h10v10H0z" fill="#{:02x}00ff"/></svg>)",
                                              i * 25)));
  }
  AddOverlay([&](DrawList& list) {
    for (int i = 0; i < kColumns; ++i) list.AddSprite(*squares[i], {{i * 10.0f, 0}, {i * 10.0f + 10, 100}}, {});
    // The same picture twice at one size is rasterised once.
    list.AddSprite(*squares[0], {{0, 50}, {10, 60}}, {});
  });
  const Bitmap first = TakeScreenshot();
  for (int i = 0; i < kColumns; ++i) {
    EXPECT_EQ(first.At(i * 10 + 5, 50), 0xFF0000FFu | static_cast<uint32_t>(i * 25) << 16) << i;
  }
  EXPECT_EQ(TakeScreenshot().pixels, first.pixels);
}

// A picture new in a frame reaches the device before anything of the frame is drawn, though it shares a page with one
// that a draw call before it uses: an upload into a texture that the frame has drawn with makes a software rasteriser
// finish all that came before it while the main thread waits, 2.5 to 13 ms at the size the game is laid out for.
TEST_F(DrawingTest, PicturesNewInAFrameReachTheDeviceBeforeAnyOfItIsDrawn) {
  const TextureRegion old = TextureAtlas::Add(Bitmap(2, 2, kRed));
  std::optional<TextureRegion> fresh;
  bool addFresh = false;
  AddOverlay([&](DrawList& list) {
    list.AddRect({{0, 0}, {50, 100}}, old, {});
    list.AddRect({{0, 90}, {100, 100}}, {}, {0, 1, 0});  // a call between the two that share the page
    if (addFresh && !fresh) fresh = TextureAtlas::Add(Bitmap(2, 2, kBlue));
    if (fresh) list.AddRect({{50, 0}, {100, 80}}, *fresh, {});
  });
  DrawOffscreen();
  Device::TakeUploadsAmidDrawing();
  addFresh = true;
  DrawOffscreen();
  EXPECT_EQ(fresh->texture, old.texture);
  EXPECT_EQ(Device::TakeUploadsAmidDrawing(), 0);
  EXPECT_EQ(PixelAt(25, 50), kRed);
  EXPECT_EQ(PixelAt(75, 50), kBlue);
  EXPECT_EQ(PixelAt(75, 95), kGreen);
}

// Of a frame recorded again for the pictures that it lacked, a drawable that lacked none is drawn once: the second
// recording takes over what it added to the first.
TEST_F(DrawingTest, ADrawableThatLackedNoPictureIsDrawnOnceInAFrameRecordedAgain) {
  int draws = 0;
  AddOverlay([&](DrawList& list) {
    ++draws;
    list.AddSprite(*flag, {{0, 0}, {50, 100}}, {});
  });
  TakeScreenshot();
  const Ref<Sprite> another = New<Sprite>(R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20">
      <path d="M0 0h20v20H0z" fill="#0f0"/></svg>)");
  AddOverlay([&](DrawList& list) { list.AddSprite(*another, {{50, 0}, {100, 100}}, {}); });
  const int before = draws;
  const Bitmap first = TakeScreenshot();
  EXPECT_EQ(draws - before, 1);
  EXPECT_EQ(first.At(75, 50), kGreen) << "the new picture";
  EXPECT_EQ(TakeScreenshot().pixels, first.pixels);
}

// A picture made while the game rested is drawn in the first frame that lacks it as the raster that frame would have
// made, to the pixel, with the margins it would have read; made at the step the frame draws, it spares that frame the
// second recording, and made at another, it is no help and no harm.
TEST_F(DrawingTest, APictureMadeAheadDrawsAsTheOneTheFrameWouldMake) {
  const auto picture = [] {
    return New<Sprite>(R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20" data-slice="5 0 0 10">
        <rect x="2" y="3" width="14" height="15" rx="4" fill="#f80"/><path d="M4 6h9v2H4z" fill="#00f"/></svg>)");
  };
  // The overlay draws it over the screen: five pixels to a unit.
  constexpr float kDrawnPixelsPerUnit = 5;
  const auto drawOver = [&](const Ref<Sprite>& sprite, int& draws) {
    return AddOverlay([&draws, sprite](DrawList& list) {
      ++draws;
      list.AddSprite(*sprite, {{3.5f, 2.25f}, {96.5f, 97.25f}}, {});
    });
  };
  int draws = 0;
  const Ref<Sprite> madeInTheFrame = picture();
  const Ref<SceneObject> first = drawOver(madeInTheFrame, draws);
  const Bitmap expected = TakeScreenshot();
  ASSERT_EQ(draws, 2) << "a picture new to the frame has it recorded again";
  const Vec4 margins = madeInTheFrame->ClearMargins();
  DestroyNow(first.Get());

  struct Row {
    const char* what;
    float madeAt;
    int recordings;
  };
  for (const Row& row :
       {Row{"at the step drawn", kDrawnPixelsPerUnit, 1}, Row{"a step larger", 6.5f, 2}, Row{"a step smaller", 4, 2}}) {
    SCOPED_TRACE(row.what);
    const Ref<Sprite> ahead = picture();
    EXPECT_TRUE(ahead->MakeAhead(row.madeAt));
    EXPECT_FALSE(ahead->MakeAhead(row.madeAt)) << "made once";
    EXPECT_EQ(ahead->ClearMargins(), margins);
    draws = 0;
    const Ref<SceneObject> shown = drawOver(ahead, draws);
    EXPECT_TRUE(TakeScreenshot().pixels == expected.pixels) << "drawn otherwise than the frame would draw it";
    EXPECT_EQ(draws, row.recordings);
    EXPECT_FALSE(ahead->MakeAhead(kDrawnPixelsPerUnit)) << "drawn at that step already";
    DestroyNow(shown.Get());
  }
}

// A picture made ahead that a frame asks for after another that it lacks joins the atlas after that one, in the
// second recording, as the frame would have added them both: the atlas is packed as it would have been.
TEST_F(DrawingTest, APictureMadeAheadJoinsTheAtlasInItsTurn) {
  const auto square = [](const char* colour) {
    return New<Sprite>(fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">
        <path d="M0 0h10v10H0z" fill="{}"/></svg>)",
                                   colour));
  };
  const Ref<Sprite> lacked = square("#0f0"), ahead = square("#00f");
  ASSERT_TRUE(ahead->MakeAhead(3.7f));
  AddOverlay([&](DrawList& list) {
    list.AddSprite(*lacked, {{0, 0}, {37, 37}}, {});
    list.AddSprite(*ahead, {{50, 0}, {87, 37}}, {});
  });
  const Bitmap shown = TakeScreenshot();
  EXPECT_EQ(shown.At(20, 80), kGreen);
  EXPECT_EQ(shown.At(70, 80), kBlue);
  const TextureRegion first = lacked->Region(3.7f), second = ahead->Region(3.7f);
  ASSERT_EQ(first.texture, second.texture) << "the two share a page";
  EXPECT_LT(first.uv.min.x, second.uv.min.x) << "the one made ahead went in before the one asked for first";
}

// A window's models are tessellated together on the workers before its first frame is drawn: each shows as itself,
// in its own colour, at the scale at which it is drawn, a small one and a large one of the same shape among them.
TEST_F(DrawingTest, ManyModelsNewInOneFrameEachShowAsThemselves) {
  constexpr int kColumns = 8;
  for (int i = 0; i < kColumns; ++i) {
    Spawn(fmt::format(R"(<Box position="{} 2 0" size="0.6" color="#{:02x}00ff" glow="1"/>)", i + 0.5, i * 30));
  }
  Spawn(R"(<Sphere position="5 7 0" size="4" color="#0f0" glow="1"/>)");
  Spawn(R"(<Sphere position="9 9 0" size="0.4" color="#f00" glow="1"/>)");
  const Bitmap first = TakeScreenshot();
  const auto at = [&](int x, int y) { return first.At(x, Screen::Height() - 1 - y); };
  for (int i = 0; i < kColumns; ++i)
    EXPECT_EQ(at(i * 10 + 5, 20), 0xFF0000FFu | static_cast<uint32_t>(i * 30) << 16) << i;
  EXPECT_EQ(at(50, 70), kGreen);
  EXPECT_EQ(at(50, 88), kGreen);
  EXPECT_EQ(at(65, 85), kBlack);  // outside the large sphere, within its box
  EXPECT_EQ(at(90, 90), kRed);
  EXPECT_EQ(at(93, 93), kBlack);
  EXPECT_EQ(TakeScreenshot().pixels, first.pixels);
}

// A figure about to be shown has its meshes tessellated ahead, at every detail it may be drawn at: the frame that
// first draws one tessellates nothing, and shows it as it shows a mesh that it tessellated itself, to the pixel.
TEST_F(DrawingTest, AMeshTessellatedAheadIsDrawnAsTheFrameWouldHaveMadeIt) {
  constexpr auto kSphere = R"(<Sphere position="5 5 2" size="7" color="#f00" topColor="#00f" gloss="1"/>)";
  DrawOffscreen();  // so that a device is up
  const auto draw = [&](bool ahead) {
    const auto sphere = Spawn(kSphere);
    Device::TakeDetailsMade();
    if (ahead) {
      std::vector<int> every;
      for (int detail = Device::kLeastDetail; detail <= Device::kMostDetail; ++detail) every.push_back(detail);
      Device::MakeDetailsAhead({sphere->GetComponent<MeshRenderer>()->mesh}, every);
      EXPECT_EQ(Device::TakeDetailsMade(), static_cast<int>(every.size()));
      Device::MakeDetailsAhead({sphere->GetComponent<MeshRenderer>()->mesh}, every);
      EXPECT_EQ(Device::TakeDetailsMade(), 0) << "each detail is made once";
    }
    const Bitmap picture = TakeScreenshot();
    EXPECT_EQ(Device::TakeDetailsMade(), ahead ? 0 : 1) << "made in the frame, ahead " << ahead;
    DestroyNow(sphere.Get());
    return picture;
  };
  const Bitmap madeInTheFrame = draw(false);
  EXPECT_EQ(PixelAt(madeInTheFrame, 50, 50) & 0xFF000000u, 0xFF000000u);
  EXPECT_NE(PixelAt(madeInTheFrame, 50, 50), kBlack);
  EXPECT_EQ(draw(true).pixels, madeInTheFrame.pixels);
}

// The painter keeps the drawables that it found in the tree from one frame to the next: each change to the tree since
// the last frame must still show in the next.
TEST_F(DrawingTest, AFrameShowsWhatWasAddedMovedHiddenOrTakenAwaySinceTheLastOne) {
  const auto fill = [](uint32_t color) {
    return [color](DrawList& list) { list.AddRect({{0, 0}, {100, 100}}, TextureAtlas::Add(Bitmap(2, 2, color)), {}); };
  };
  const auto holder = SceneObject::Create("Holder");
  EXPECT_EQ(PixelAt(50, 50), kBlack);
  const auto red = holder->AddComponent<Sketch>();
  red->draw = fill(kRed);
  EXPECT_EQ(PixelAt(50, 50), kRed) << "a drawable added to an object that was already drawn";

  const auto later = SceneObject::Create("Later");
  later->AddComponent<Sketch>()->draw = fill(kGreen);
  EXPECT_EQ(PixelAt(50, 50), kGreen) << "a new object, after the first";
  later->SetSiblingIndex(0);
  EXPECT_EQ(PixelAt(50, 50), kRed) << "the new object moved before the first";
  holder->SetParent(later);
  EXPECT_EQ(PixelAt(50, 50), kRed) << "the first moved inside the new one";
  later->SetActive(false);
  EXPECT_EQ(PixelAt(50, 50), kBlack) << "both hidden";
  later->SetActive(true);
  red->SetEnabled(false);
  EXPECT_EQ(PixelAt(50, 50), kGreen) << "the first switched off";
  red->SetEnabled(true);
  DestroyNow(red.Get());
  EXPECT_EQ(PixelAt(50, 50), kGreen) << "the first taken away";
  DestroyNow(later.Get());
  EXPECT_EQ(PixelAt(50, 50), kBlack) << "all taken away";
}

// A large mesh that stands still is drawn, from its second frame on, with only the triangles that may show from the
// camera, and small ones always are. Its picture stays the same, a mirrored one keeps its faces, one across the edge
// of the screen shows to its last pixel, and once it or the camera moves it shows whole where it went, the part that
// had been off the screen too.
TEST_F(DrawingTest, AStillMeshLooksTheSameOnceFramedAndWholeOnceMoved) {
  const auto sphere = Spawn(R"(<Sphere position="9 5 2" size="6" color="#f00" topColor="#00f" gloss="1"/>)");
  const auto mirrored = Spawn(R"(<Sphere position="2 5 2" size="4" color="#0f0" topColor="#fff"/>)");
  mirrored->SetLocalScale({-1, 1, 1});
  Spawn(R"(<Sphere position="9.9 1 0" size="1" color="#ff0" glow="1"/>)");
  const auto stillFor = [](int frames) {
    std::vector<Bitmap> pictures;
    for (int frame = 0; frame < frames; ++frame) {
      StepFrames();
      pictures.push_back(TakeScreenshot());
    }
    return pictures;
  };
  const auto expectAllAlike = [](const std::vector<Bitmap>& pictures, std::string_view after) {
    for (size_t i = 1; i < pictures.size(); ++i) EXPECT_EQ(pictures[i].pixels, pictures[0].pixels) << after << i;
  };

  const auto still = stillFor(4);
  expectAllAlike(still, "standing still, frame ");
  EXPECT_NE(still[0].At(20, 50), kBlack);  // the mirrored sphere's middle
  EXPECT_EQ(still[0].At(99, 5), kBlack);
  EXPECT_EQ(still[0].At(99, 89), 0xFFFFFF00u);  // the small sphere, most of it off the screen

  sphere->SetPosition({5, 5, 2});
  const auto moved = stillFor(3);
  expectAllAlike(moved, "the mesh moved, frame ");
  EXPECT_NE(moved[0].At(75, 50), kBlack);  // had been off the screen
  EXPECT_NE(moved[0].pixels, still[0].pixels);

  camera->SetPosition(camera->Position() + Vec3(-3, 0, 0));
  const auto turned = stillFor(3);
  expectAllAlike(turned, "the camera moved, frame ");
  EXPECT_NE(turned[0].At(50, 50), kBlack);  // the mirrored sphere, which had been at the left
  EXPECT_NE(turned[0].At(95, 50), kBlack);
}

TEST(WorkerPoolTest, EachPieceOfWorkRunsOnceAndAllAreDoneOnReturn) {
  for (const size_t count : {size_t{0}, size_t{1}, size_t{1000}}) {
    std::vector<std::atomic<int>> runs(count);
    WorkerPool::ForEach(count, [&](size_t i) { ++runs[i]; });
    EXPECT_TRUE(std::ranges::all_of(runs, [](const auto& times) { return times == 1; })) << count;
  }
}

// With every worker held up, the caller makes the pieces left itself rather than wait for them.
TEST(WorkerPoolTest, TheCallerTakesPiecesBesideTheWorkers) {
  const auto caller = std::this_thread::get_id();
  std::atomic<bool> callerWorked = false;
  WorkerPool::ForEach(WorkerPool::Size() + 1, [&](size_t) {
    if (std::this_thread::get_id() == caller) {
      callerWorked = true;
      return;
    }
    // Long enough for any caller to come, short enough not to hang the tests of one that never does.
    for (int tries = 0; tries < 500 && !callerWorked; ++tries)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
  });
  EXPECT_TRUE(callerWorked);
}

// A piece that throws on the caller's thread ends the batch, but only once no worker runs a piece of it still, so that
// none runs on into work that is gone; the pool then takes the next batch.
TEST(WorkerPoolTest, APieceThatThrowsOnTheCallerEndsTheBatchOnceTheWorkersAreDone) {
  if (WorkerPool::Size() == 0) GTEST_SKIP() << "no workers: the caller does the work itself";
  const auto caller = std::this_thread::get_id();
  std::atomic<int> running = 0;
  {
    const std::function<void(size_t)> work = [&](size_t) {
      if (std::this_thread::get_id() == caller) throw std::runtime_error("a piece that failed");
      ++running;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      --running;
    };
    EXPECT_THROW(WorkerPool::ForEach(64, work), std::runtime_error);
    EXPECT_EQ(running, 0);
  }
  std::vector<std::atomic<int>> runs(16);
  WorkerPool::ForEach(runs.size(), [&](size_t i) { ++runs[i]; });
  EXPECT_TRUE(std::ranges::all_of(runs, [](const auto& times) { return times == 1; }));
}

// What the frame lasts beyond the main thread's processor time: each wait in this frame for pieces that a worker has,
// and none of the last frame's.
using WorkerPoolFrameTest = EngineTest;

TEST_F(WorkerPoolFrameTest, TheCallersWaitsAddUpForTheFrameTheyCameIn) {
  if (WorkerPool::Size() == 0) GTEST_SKIP() << "no workers: the caller does the work itself and never waits";
  constexpr int kWorkMs = 20;
  const auto caller = std::this_thread::get_id();
  // A piece on the caller returns as soon as a worker has begun one, which takes its time: the caller waits for it.
  const auto waitForAWorker = [&] {
    std::atomic<bool> workerBegan = false;
    WorkerPool::ForEach(2, [&](size_t) {
      if (std::this_thread::get_id() == caller) {
        while (!workerBegan) std::this_thread::yield();
        return;
      }
      workerBegan = true;
      std::this_thread::sleep_for(std::chrono::milliseconds(kWorkMs));
    });
  };
  StepFrames();
  EXPECT_EQ(WorkerPool::WaitedThisFrameMs(), 0);
  waitForAWorker();
  const double waited = WorkerPool::WaitedThisFrameMs();
  EXPECT_GE(waited, kWorkMs / 2);
  waitForAWorker();
  EXPECT_GE(WorkerPool::WaitedThisFrameMs(), waited + kWorkMs / 2);
  StepFrames();
  EXPECT_EQ(WorkerPool::WaitedThisFrameMs(), 0);
  // The one piece is the caller's, which takes it as it hands out the work. The piece hands its work to a thread of
  // its own and waits for it, as librsvg does a blur: the caller's processor time leaves that wait out.
  WorkerPool::ForEach(1, [&](size_t) {
    EXPECT_EQ(std::this_thread::get_id(), caller);
    std::thread([&] { std::this_thread::sleep_for(std::chrono::milliseconds(kWorkMs)); }).join();
  });
  EXPECT_GE(WorkerPool::WaitedThisFrameMs(), kWorkMs / 2);
}
}  // namespace
