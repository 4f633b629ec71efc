#include "app/game.h"

#include "engine/core/not_built.h"

Game::Game(const Options& options) { NOT_BUILT(); }

Game::~Game() { NOT_BUILT(); }
