// One request on the real network, moved along a little each frame. Dropping it abandons the request.
#pragma once

#include <curl/curl.h>

#include "platform/storage/atomic_file.h"
#include "platform/web/web_request.h"

class CurlTransfer {
 public:
  // The request must outlive the transfer.
  explicit CurlTransfer(const WebRequest& request);
  CurlTransfer(const CurlTransfer&) = delete;
  CurlTransfer& operator=(const CurlTransfer&) = delete;
  ~CurlTransfer();

  // Does what can be done without waiting. Gives the response once there is one.
  std::optional<WebResponse> Poll();

 private:
  static CURLM* Pool();
  static size_t Receive(char* bytes, size_t, size_t count, void* self);

  void Configure();
  void ReportProgress();
  WebResponse Finish();

  const WebRequest& request_;
  std::unique_ptr<curl_slist, void (*)(curl_slist*)> headers_{nullptr, curl_slist_free_all};
  std::unique_ptr<CURL, void (*)(CURL*)> handle_{nullptr, curl_easy_cleanup};
  std::optional<AtomicFile> file_;
  std::string body_;
  int64_t received_ = 0;
  int64_t reported_ = 0;
  std::optional<CURLcode> outcome_;
};
