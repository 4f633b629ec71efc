#include "engine/ui/branch_ahead.h"

#include <algorithm>

#include "engine/graphics/device.h"
#include "engine/ui/canvas_painter.h"
#include "engine/ui/glyph_cache.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/shrink_to_fit.h"
#include "engine/ui/text.h"

void BranchAhead::Begin(Ref<SceneObject> branch, Opening opening) {
  // What was made for what it showed before and not drawn since is no longer to come.
  LetGoOfGlyphsAheadMeanwhile(glyphs_);
  BeginAfter(std::move(branch), std::move(opening));
}

void BranchAhead::BeginAfter(Ref<SceneObject> branch, Opening opening) {
  branch_ = std::move(branch);
  opening_ = std::move(opening);
  step_ = branch_ ? Step::LayOut : Step::Done;
  drawn_ = {};
  later_.clear();
  nextLabel_ = 0;
}

void BranchAhead::Forget() { Begin(nullptr); }

bool BranchAhead::MakeOne() {
  if (!branch_ || !branch_->IsAlive()) return false;
  switch (step_) {
    case Step::LayOut:
      if (!opening_.readAsItStands) LayOutAsItWillShow();
      step_ = Step::Read;
      return true;
    case Step::Read:
      drawn_ = RehearsePaint(*branch_, opening_.restingStretch);
      for (const Ref<SceneObject>& part : opening_.shownLater) {
        if (part && part->IsAlive()) drawn_.Add(RehearsePaint(*part, opening_.restingStretch));
      }
      for (const Ref<SceneObject>& figure : opening_.figuresShownLater) {
        if (figure && figure->IsAlive()) drawn_.Add(RehearsePaint(*figure, opening_.restingStretch, true));
      }
      ReadTextsLater();
      ReadPicturesLater();
      step_ = Step::Make;
      return true;
    case Step::Make:
      if (MakeGlyphs() || MakePictures() || MakeDetails()) return true;
      step_ = Step::Done;
      return false;
    case Step::Done: return false;
  }
  return false;
}

// What shrinks to fit its parent does so only while it shows: hidden, a window taller than the screen stands at its
// full size, where its first frame draws it shrunk, its glyphs a step of size smaller. Fitted, its runs may change,
// and it is laid out again.
void BranchAhead::LayOutAsItWillShow() {
  Layout::Rebuild(branch_);
  const std::vector<Ref<ShrinkToFit>> fitting = branch_->GetComponentsInChildren<ShrinkToFit>(true);
  if (fitting.empty()) return;
  for (const Ref<ShrinkToFit>& each : fitting) each->Fit();
  Layout::Rebuild(branch_);
}

// Many pictures are drawn already, or drawn more than once: those are passed over. The rest are made a handful at a
// time on the workers, where one a rest left most of a window's thirty still to make a second after the screen grew.
bool BranchAhead::MakePictures() {
  std::vector<Sprite::Wanted> wanted;
  for (const DrawRehearsal::Picture& picture : drawn_.pictures) {
    wanted.push_back({picture.sprite, picture.pixelsPerUnit});
    for (const float swell : opening_.swelledBy) wanted.push_back({picture.sprite, picture.pixelsPerUnit * swell});
  }
  return Sprite::MakeAheadTogether(wanted, kPicturesEachPiece) > 0;
}

// A window's models pop in with its panels, where its first frames tessellated each mesh and waited for it.
bool BranchAhead::MakeDetails() {
  return Device::MakeDetailsAhead(drawn_.models, opening_.leastStretch, opening_.mostStretch, kDetailsEachPiece) > 0;
}

// A label that the branch does not draw is not to be drawn later either.
void BranchAhead::ReadTextsLater() {
  for (const TextLater& later : opening_.textsLater) {
    const auto drawn = std::ranges::find(drawn_.labels, later.label, &DrawRehearsal::Label::text);
    if (later.label && drawn != drawn_.labels.end()) later_.push_back({*drawn, later.text});
  }
}

// An image that the branch does not draw is not to be drawn later either; one that it draws draws its next picture at
// the size that it draws its picture at now.
void BranchAhead::ReadPicturesLater() {
  const size_t drawnNow = drawn_.pictures.size();
  for (const PictureLater& later : opening_.picturesLater) {
    if (!later.image || !later.image->sprite || !later.sprite) continue;
    const auto drawn = std::ranges::find(drawn_.pictures.begin(), drawn_.pictures.begin() + drawnNow,
                                         later.image->sprite, &DrawRehearsal::Picture::sprite);
    if (drawn != drawn_.pictures.begin() + drawnNow) drawn_.pictures.push_back({later.sprite, drawn->pixelsPerUnit});
  }
}

// A label with glyphs left to make is asked again in the next call, for the rest; the labels as they read now come
// first, and then as they are to read later.
bool BranchAhead::MakeGlyphs() {
  int made = 0;
  while (nextLabel_ < drawn_.labels.size() + later_.size() && made < kGlyphsEachPiece) {
    const int most = kGlyphsEachPiece - made;
    if (nextLabel_ < drawn_.labels.size()) {
      const DrawRehearsal::Label& label = drawn_.labels[nextLabel_];
      if (label.text) made += label.text->MakeGlyphsAhead(label.pixelsPerUnit, most, glyphs_);
    } else {
      const LabelLater& later = later_[nextLabel_ - drawn_.labels.size()];
      if (later.label.text && later.label.text->IsAlive()) {
        made += later.label.text->MakeGlyphsAheadAs(later.text, later.label.pixelsPerUnit, most, glyphs_);
      }
    }
    if (made < kGlyphsEachPiece) ++nextLabel_;
  }
  return made > 0;
}
