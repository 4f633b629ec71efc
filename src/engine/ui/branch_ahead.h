// Makes ahead, while the game rests, what a hidden branch, such as a window copied ahead and filled in, would make in
// the frame that first shows it at rest: its texts laid out, the pictures and glyphs that it draws rasterised at the
// sizes that frame draws them at, and its models' meshes tessellated at the details that its frames draw them at, kept
// off the atlas until that frame takes them (see Sprite::MakeAhead and MakeGlyphsAhead), so that it draws them as it
// would have made them. Its glyphs are kept in room of their own, beside those of the lessons' lines to come. One piece
// of work a call: a frame of rest that did much more would show as a stutter of the lobby behind it. One branch at a
// time is made ahead so, and a few in turn, where they come one after the other.
#pragma once

#include <string>
#include <vector>

#include "engine/graphics/draw_list.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/glyphs_ahead.h"

class Image;
class Sprite;

// A label that reads otherwise once its branch shows, and what it is to read then.
struct TextLater {
  Ref<Text> label;
  std::string text;
};

// An image that shows another picture once its branch shows, and that picture.
struct PictureLater {
  Ref<Image> image;
  Ref<Sprite> sprite;
};

// How a branch comes into sight from the way it stands now: grown by `restingStretch` once it rests, and drawn at no
// less than `leastStretch` and no more than `mostStretch` of its size now on its way there, as a window grows in from a
// little smaller and its ease overshoots its rest a little; with its parts
// `shownLater`, hidden now, shown, as panels that pop in once it shows, and its `figuresShownLater` shown with every
// part of them, as a figure's moves show each of its faces in turn; its labels reading their `textsLater`, each
// drawn where it stands now, and its images showing their `picturesLater`, each at the size that the image draws at
// now; and its pictures drawn at rest `swelledBy` each of those too, as what stands on a counter that bounces. A
// branch `readAsItStands` is not laid out ahead: a hidden part of what shows, whose first layout the frames that show
// it make, as what else stands there is placed by it.
struct BranchOpening {
  float restingStretch = 1;
  float leastStretch = 1;
  float mostStretch = 1;
  std::vector<Ref<SceneObject>> shownLater, figuresShownLater;
  std::vector<TextLater> textsLater;
  std::vector<PictureLater> picturesLater;
  std::vector<float> swelledBy;
  bool readAsItStands = false;
};

// A branch that comes into sight so, as what shows beside a window as it goes.
struct BranchToCome {
  Ref<SceneObject> branch;
  BranchOpening opening;
};

class BranchAhead {
 public:
  using Opening = BranchOpening;

  // Its glyphs are made meanwhile as that maker's, of a few that make ahead beside one another, each letting go only
  // of its own.
  explicit BranchAhead(GlyphsAhead glyphs = GlyphsAhead::Meanwhile) : glyphs_(glyphs) {}

  // Begins again for the branch as it stands now, to open so. The pictures made for it before stay made; its glyphs
  // not drawn since are let go, but for those that another maker made too.
  void Begin(Ref<SceneObject> branch, Opening opening = {});
  // Begins as Begin does for a branch that comes after the one before, whose glyphs made ahead stay for it.
  void BeginAfter(Ref<SceneObject> branch, Opening opening = {});
  // Makes nothing more.
  void Forget();
  // One piece of work: the branch's layout, the reading of what it draws, a few pictures, a few glyphs, or a few of its
  // models' details. False where there was nothing left to make, as there is once a frame has drawn it all, or it is
  // all made ahead.
  bool MakeOne();

 private:
  // So many glyphs a piece, as her lines' are made ahead, and so many pictures, rasterised together, and so many
  // details tessellated together, as a figure's meshes are at one detail.
  static constexpr int kGlyphsEachPiece = 24, kPicturesEachPiece = 8, kDetailsEachPiece = 16;
  enum class Step { LayOut, Read, Make, Done };

  void LayOutAsItWillShow();
  bool MakePictures();
  bool MakeGlyphs();
  bool MakeDetails();

  // What a label is to read later, drawn at so many pixels to a unit as it stands now.
  struct LabelLater {
    DrawRehearsal::Label label;
    std::string text;
  };
  void ReadTextsLater();
  void ReadPicturesLater();

  GlyphsAhead glyphs_;
  Ref<SceneObject> branch_;
  Opening opening_;
  Step step_ = Step::Done;
  DrawRehearsal drawn_;
  std::vector<LabelLater> later_;
  size_t nextLabel_ = 0;
};
