// One request on the real network, moved along a little each frame. Dropping it abandons the request.
#pragma once

#include "platform/storage/atomic_file.h"
#include "platform/web/curl_library.h"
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
  struct FreeHeaders {
    void operator()(curl_slist* headers) const { CurlLibrary::Get().slist_free_all(headers); }
  };
  struct CleanUp {
    void operator()(CURL* handle) const { CurlLibrary::Get().easy_cleanup(handle); }
  };

  const CurlLibrary& curl_;
  std::unique_ptr<curl_slist, FreeHeaders> headers_;
  std::unique_ptr<CURL, CleanUp> handle_;
  std::optional<AtomicFile> file_;
  std::string body_;
  int64_t received_ = 0;
  int64_t reported_ = 0;
  std::optional<CURLcode> outcome_;
};
