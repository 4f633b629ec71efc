/*
 * Opens the energy window through F and finishes without waiting.
 */
#include "ui/prelevel/pre_level_handler.h"

#include "app/signals/f.h"

Task<> PreLevelHandler::OpenEnergyInfo() {
  F::OpenEnergyInfo();
  co_return;
}
