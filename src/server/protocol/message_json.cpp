/*
 * Converts protobuf messages to and from JSON text, turning the library's failure statuses into
 * MessageError. Callers therefore get a result or an exception, and have no status to check.
 */
#include "server/protocol/message_json.h"

#include <fmt/format.h>
#include <google/protobuf/message.h>
#include <google/protobuf/util/json_util.h>

namespace protobuf = google::protobuf;

std::string MessageToJson(const protobuf::Message& message) {
  std::string json;
  const auto status = protobuf::util::MessageToJsonString(message, &json);
  if (!status.ok()) throw MessageError(fmt::format("Cannot write {}: {}", message.GetTypeName(), status.ToString()));
  return json;
}

void ReadMessageJson(std::string_view json, protobuf::Message& message) {
  protobuf::util::JsonParseOptions options;
  // Without this, one unknown member would fail the whole text.
  options.ignore_unknown_fields = true;
  // The library's own error quotes the text, which may hold an access token.
  if (!protobuf::util::JsonStringToMessage({json.data(), json.size()}, &message, options).ok()) {
    // Names only the message type.
    throw MessageError(fmt::format("The text is not a valid {}", message.GetTypeName()));
  }
}
