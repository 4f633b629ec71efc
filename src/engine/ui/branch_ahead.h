// Makes ahead, while the game rests, what a hidden branch, such as a window copied ahead and filled in, would make in
// the frame that first shows it at rest: its texts laid out, and the pictures and glyphs that it draws rasterised at
// the sizes that frame draws them at, kept off the atlas until that frame takes them (see Sprite::MakeAhead and
// MakeGlyphsAhead), so that it draws them as it would have made them. Its glyphs are kept in room of their own, beside
// those of the lessons' lines to come. One piece of work a call: a frame of rest that did much more would show as a
// stutter of the lobby behind it. One branch at a time is made ahead so, and a few in turn, where they come one
// after the other.
#pragma once

#include "engine/graphics/draw_list.h"
#include "engine/scene/scene_object.h"

class BranchAhead {
 public:
  // Begins again for the branch as it stands now, which will rest grown by that much from the scale it has now. The
  // pictures made for it before stay made; its glyphs not drawn since are let go.
  void Begin(Ref<SceneObject> branch, float restingStretch = 1);
  // Begins as Begin does for a branch that comes after the one before, whose glyphs made ahead stay for it.
  void BeginAfter(Ref<SceneObject> branch, float restingStretch = 1);
  // Makes nothing more.
  void Forget();
  // One piece of work: the branch's layout, the reading of what it draws, a few pictures, or a few glyphs. False where
  // there was nothing left to make, as there is once a frame has drawn it all, or it is all made ahead.
  bool MakeOne();

 private:
  // So many glyphs a piece, as her lines' are made ahead, and so many pictures, rasterised together.
  static constexpr int kGlyphsEachPiece = 24, kPicturesEachPiece = 8;
  enum class Step { LayOut, Read, Make, Done };

  void LayOutAsItWillShow();
  bool MakePictures();
  bool MakeGlyphs();

  Ref<SceneObject> branch_;
  float restingStretch_ = 1;
  Step step_ = Step::Done;
  DrawRehearsal drawn_;
  size_t nextLabel_ = 0;
};
