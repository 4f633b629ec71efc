#include "presentation/staff/heroine_rigs.h"

#include "engine/core/not_built.h"

void HeroineRig::Dress(const std::string& pose, bool themed) { NOT_BUILT(); }

void HeroineRig::DressPart(const Ref<Image>& image, const std::string& name, bool themed) { NOT_BUILT(); }

void TalveniaHappy::Refresh(bool forceTLS) { NOT_BUILT(); }

void TalveniaSad::Refresh() { NOT_BUILT(); }
