/*
 * Gives handlers checks that throw an ApiError with an HTTP status, so a handler can list its
 * conditions in a row and carry on below them, along with helpers for times, pages and ids.
 */
#include "local_server/context.h"

#include <charconv>

#include "engine/core/date_time.h"
#include "platform/connection/secrets.h"

namespace local_server {

std::string Context::NowText() const { return DateTime::FromUnixSeconds(Now()).ToIso(); }

void Require(bool condition, int status, const char* otherwise) {
  if (!condition) throw ApiError(status, otherwise);
}

void RequireSelf(const Caller& caller, const std::string& namedUserId) {
  Require(namedUserId.empty() || namedUserId == caller.id, HttpStatus::kForbidden, "The request names another player");
}

void RequireLength(std::string_view text, size_t least, size_t most) {
  Require(text.size() >= least && text.size() <= most, HttpStatus::kBadRequest, "A text is too short or too long");
}

int PageSize(int limit) {
  constexpr int kFullPage = 100;
  Require(limit >= 0, HttpStatus::kBadRequest, "The limit is negative");
  // 0 and 250 both give 100, while 20 stays 20.
  return limit == 0 ? kFullPage : std::min(limit, kFullPage);
}

int64_t ParseCursor(std::string_view cursor) {
  if (cursor.empty()) return 0;
  uint32_t number = 0;
  const auto [end, error] = std::from_chars(cursor.data(), cursor.data() + cursor.size(), number);
  // Parsing must reach the end, so "12x" is refused, as are "-1" and numbers beyond 32 bits.
  Require(error == std::errc() && end == cursor.data() + cursor.size(), HttpStatus::kBadRequest,
          "The cursor is damaged");
  return number;
}

std::string NewId() {
  std::string id = NewSecret();
  // Each position counts the hyphens already inserted, so they have to go in from left to right.
  for (const size_t hyphen : {8, 13, 18, 23}) id.insert(hyphen, "-");
  return id;
}

}  // namespace local_server
