#include "engine/ui/glyph_cache.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

// The workers draw the letters with faces of their own, opened from the same files with the same settings, so that
// they need not wait on one another for a face: in every script, at a small size and a large one, with and without an
// outline's swell, a worker's glyph must be the very pixels that the shared face draws on the main thread.
TEST(GlyphCache, AWorkersOwnFaceDrawsTheVeryGlyphsOfTheSharedOne) {
  const auto block = ShapeText({.text = "Spa été Отдых 温泉へようこそ トリートメント ยินดีต้อนรับ", .language = "ja"});
  std::vector<const ShapedGlyph*> letters;
  for (const TextBlock::Line& line : block->lines) {
    for (const ShapedGlyph& glyph : line.glyphs) {
      if (glyph.face && !glyph.isPicture) letters.push_back(&glyph);
    }
  }
  ASSERT_GT(letters.size(), 30u);
  constexpr float kEms[] = {20, 90}, kSwells[] = {0, 0.09f};
  const std::thread::id main = std::this_thread::get_id();
  std::vector<Bitmap> shared, own;
  for (const ShapedGlyph* glyph : letters) {
    EXPECT_EQ(FaceOfThisThread(glyph->face, main), glyph->face) << "the main thread draws with the face it shapes with";
    for (const float em : kEms) {
      for (const float swell : kSwells) shared.push_back(GlyphBitmap(*glyph, glyph->face, em, swell));
    }
  }
  std::vector<bool> apart;
  std::thread([&] {
    for (const ShapedGlyph* glyph : letters) {
      FontFace* const face = FaceOfThisThread(glyph->face, main);
      apart.push_back(face != glyph->face && FaceOfThisThread(glyph->face, main) == face);
      for (const float em : kEms) {
        for (const float swell : kSwells) own.push_back(GlyphBitmap(*glyph, face, em, swell));
      }
    }
  }).join();
  ASSERT_EQ(own.size(), shared.size());
  for (size_t index = 0; index < letters.size(); ++index) {
    EXPECT_TRUE(apart[index]) << "glyph " << letters[index]->id
                              << " is drawn with a face of the worker's own, opened once";
    for (size_t look = 0; look < std::size(kEms) * std::size(kSwells); ++look) {
      const Bitmap &mine = own[index * 4 + look], &theirs = shared[index * 4 + look];
      EXPECT_TRUE(mine.width == theirs.width && mine.height == theirs.height && mine.pixels == theirs.pixels)
          << "glyph " << letters[index]->id << " at em " << kEms[look / 2] << ", swell " << kSwells[look % 2];
    }
  }
}

}  // namespace
