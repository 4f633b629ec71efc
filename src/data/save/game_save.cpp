// The locator's side of the save record: reading it at start-up and writing it back.
#include "app/g.h"

void G::Load() { NOT_BUILT(); }

void G::Save(bool uploadToServer) { NOT_BUILT(); }
