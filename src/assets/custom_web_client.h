// Runs one download, which can be cancelled and has a limit on its whole duration.
#pragma once

#include "platform/web/web_request.h"

// Its tasks throw DownloadError for every kind of failure, and the client must outlive them.
class CustomWebClient {
 public:
  using ProgressCallback = std::function<void(int64_t received, int64_t expected)>;

  int32_t Timeout = 720000;  // Milliseconds.

  Task<std::string> DownloadStringTaskAsync(const std::string& address);
  Task<> DownloadFileTaskAsync(std::string address, std::filesystem::path file, ProgressCallback onProgress);
  // The body of the answer, if that comes in time.
  Task<std::string> RunWithTimeout(Task<WebResponse> task);
  void CancelAsync() { cancellation.Cancel(); }

 private:
  WebRequest GetWebRequest(const std::string& uri) const;

  CancellationSource cancellation;
};
