// Makes the overlays and hands of tutorials.
#pragma once

#include "engine/scene/component.h"

class TutorialUIFactory : public Component {};
