#include "framework/util/number_texts.h"

#include "engine/core/not_built.h"

std::string PrettyString(int64_t value, int showAbove, bool simplifyAmount) {
  NOT_BUILT();
  return {};
}

std::string ShortForm(int64_t value, std::string_view billions, std::string_view millions, std::string_view thousands,
                      bool multiDecimal, std::string_view spaceAfterNumber) {
  NOT_BUILT();
  return {};
}

std::string RoundShortForm(int64_t value, std::string_view billions, std::string_view millions,
                           std::string_view thousands, int roundDigits, std::string_view spaceAfterNumber) {
  NOT_BUILT();
  return {};
}

std::string ToAMPMTimeString(int hour) {
  NOT_BUILT();
  return {};
}

int64_t RoundLargeNumber(int64_t reward, int numSignificantNumbers) {
  NOT_BUILT();
  return {};
}

float EaseOutSine(float x) {
  NOT_BUILT();
  return {};
}

float EaseOutQuint(float x) {
  NOT_BUILT();
  return {};
}
