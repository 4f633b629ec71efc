/*
 * Sends requests under the client's one cancellation token and races each against a time limit,
 * turning a late or failed answer into a DownloadError.
 */
#include "assets/custom_web_client.h"

#include "assets/download_handles.h"

WebRequest CustomWebClient::GetWebRequest(const std::string& uri) const {
  return {.url = uri, .token = cancellation.Token()};
}

Task<std::string> CustomWebClient::DownloadStringTaskAsync(const std::string& address) {
  return RunWithTimeout(Web::Send(GetWebRequest(address)));
}

Task<> CustomWebClient::DownloadFileTaskAsync(std::string address, std::filesystem::path file,
                                              ProgressCallback onProgress) {
  WebRequest request = GetWebRequest(address);
  request.downloadTo = std::move(file);
  request.onProgress = std::move(onProgress);
  co_await RunWithTimeout(Web::Send(std::move(request)));
}

Task<std::string> CustomWebClient::RunWithTimeout(Task<WebResponse> task) {
  const CancellationToken answered([task] { return task.IsDone(); });
  // The default 720000 gives a delay of 720 seconds, which the token above ends early once the
  // answer is in.
  co_await WhenAny({task, RealDelay(static_cast<float>(Timeout) / 1000, answered)});
  // What counts is whether the task is done, not which of the two woke this coroutine.
  if (!task.IsDone()) {
    CancelAsync();
    throw DownloadError("timed out");
  }
  WebResponse response = task.Result();
  if (!response.Ok()) throw DownloadError(response.error, response.result == WebResult::NoRoom);
  co_return std::move(response.body);
}
