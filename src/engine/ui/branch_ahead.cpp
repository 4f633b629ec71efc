#include "engine/ui/branch_ahead.h"

#include "engine/ui/canvas_painter.h"
#include "engine/ui/glyph_cache.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"

void BranchAhead::Begin(Ref<SceneObject> branch, float restingStretch) {
  // What was made for what it showed before and not drawn since is no longer to come.
  LetGoOfGlyphsAheadMeanwhile();
  branch_ = std::move(branch);
  restingStretch_ = restingStretch;
  step_ = branch_ ? Step::LayOut : Step::Done;
  drawn_ = {};
  nextPicture_ = nextLabel_ = 0;
}

void BranchAhead::Forget() { Begin(nullptr); }

bool BranchAhead::MakeOne() {
  if (!branch_ || !branch_->IsAlive()) return false;
  switch (step_) {
    case Step::LayOut:
      Layout::Rebuild(branch_);
      step_ = Step::Read;
      return true;
    case Step::Read:
      drawn_ = RehearsePaint(*branch_, restingStretch_);
      step_ = Step::Make;
      return true;
    case Step::Make:
      if (MakeGlyphs() || MakeAPicture()) return true;
      step_ = Step::Done;
      return false;
    case Step::Done: return false;
  }
  return false;
}

// Many pictures are drawn already, or drawn more than once: those are passed over in the same call.
bool BranchAhead::MakeAPicture() {
  while (nextPicture_ < drawn_.pictures.size()) {
    const DrawRehearsal::Picture& picture = drawn_.pictures[nextPicture_++];
    if (picture.sprite && picture.sprite->MakeAhead(picture.pixelsPerUnit)) return true;
  }
  return false;
}

// A label with glyphs left to make is asked again in the next call, for the rest.
bool BranchAhead::MakeGlyphs() {
  int made = 0;
  while (nextLabel_ < drawn_.labels.size() && made < kGlyphsEachPiece) {
    const DrawRehearsal::Label& label = drawn_.labels[nextLabel_];
    if (label.text)
      made += label.text->MakeGlyphsAhead(label.pixelsPerUnit, kGlyphsEachPiece - made, GlyphsAhead::Meanwhile);
    if (made < kGlyphsEachPiece) ++nextLabel_;
  }
  return made > 0;
}
