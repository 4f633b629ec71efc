/*
 * Builds the default experiment settings from the debuff defaults and eleven customer rows, while
 * the other switches keep their member initializers.
 */
#include "data/config/ab_test_config.h"

ABTestConfig ABTestConfig::GetDefault() {
  // Designated initializers must follow the declaration order, so debuffConfig stays ahead of
  // customerInfoOverrides. A row reads name, decay speeds, tip.
  return {.debuffConfig = DebuffConfig::GetDefault(),
          .customerInfoOverrides = {
              {"Actor", {0.07f, 0.10f, 0.13f}, 30},
              {"GamerGirl", {0.07f, 0.11f, 0.13f}, 30},
              {"Granny", {0.07f, 0.11f, 0.13f}, 22},
              {"Influencer", {0.12f, 0.14f, 0.16f}, 30},
              {"Karen", {0.09f, 0.13f, 0.17f}, 25},
              {"OfficeWorker", {0.08f, 0.10f, 0.13f}, 28},
              {"SpaRegular", {0.07f, 0.10f, 0.13f}, 27},
              {"SpaRegular_0Item", {0.07f, 0.10f, 0.13f}, 27},
              {"SpaRegular_1Item", {0.07f, 0.10f, 0.13f}, 27},
              {"SpaRegular_1Service_0Item", {0.07f, 0.10f, 0.13f}, 27},
              {"SpaRegular_1Service_1Item", {0.07f, 0.10f, 0.13f}, 27},
          }};
}
