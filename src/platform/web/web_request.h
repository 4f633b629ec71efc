// HTTP requests that never block a frame. The answer always arrives on a later frame, on the main thread.
#pragma once

#include <filesystem>
#include <map>

#include "engine/core/task.h"

struct WebRequest {
  std::string method = "GET";
  std::string url;  // Only http and https.
  std::map<std::string, std::string> headers;
  std::string body;
  // Gives up after this long without a connection, or without a byte.
  float timeoutSeconds = 30;
  // When set, a successful answer becomes this file, whole or not at all, and the response's body stays empty.
  std::filesystem::path downloadTo;
  // The total is 0 while it is unknown.
  std::function<void(int64_t receivedBytes, int64_t totalBytes)> onProgress;
  CancellationToken token;
};

enum class WebResult {
  Success,
  ConnectionError,
  TimedOut,
  ProtocolError,  // The server answered, with a status outside 2xx.
  FileError,
  NoRoom,  // The file could not be kept for want of room on the device.
  Cancelled,
};

struct WebResponse {
  WebResult result = WebResult::ConnectionError;
  int status = 0;
  std::string body;
  std::string error;  // Safe to log: it never quotes the address, which may hold a key.

  static WebResponse FromStatus(int status, std::string body = {});
  static WebResponse Failure(WebResult result, std::string error) { return {result, 0, {}, std::move(error)}; }
  static WebResponse Unsaved(bool forWantOfRoom) {
    return forWantOfRoom ? Failure(WebResult::NoRoom, "The device has no room left for the download")
                         : Failure(WebResult::FileError, "The download could not be saved");
  }
  bool Ok() const { return result == WebResult::Success; }
};

namespace Web {

// Never throws: failure and cancellation are results.
Task<WebResponse> Send(WebRequest request);
Task<WebResponse> Get(std::string url);

// Is offered each request first, one frame after it was sent, and returns nothing for those that are not its own.
// The embedded server answers this way. It only fills in status and body; files and progress are taken care of.
using Responder = std::function<std::optional<WebResponse>(const WebRequest&)>;
void SetResponder(Responder responder);

// Abandons the running requests and removes the responder.
void Shutdown();

}  // namespace Web
