/*
 * Runs one HTTP request through libcurl's multi interface without blocking. The constructor
 * configures a handle and adds it to a pool that all transfers share. Each Poll drives the whole
 * pool, so one transfer's outcome may be recorded during another's Poll. Receive sends incoming
 * bytes to the file or to memory, and once outcome_ is set, Poll turns it into the response.
 */
#include "platform/web/curl_transfer.h"

namespace {

constexpr long kMaxRedirects = 5;
// An answer that is held in memory cannot be allowed to go on for ever.
constexpr size_t kMaxBodyBytes = 256 << 20;

// curl reports a write error when Receive takes fewer bytes than it was given, so a body over the
// size limit ends as FileError too.
WebResult ResultOf(CURLcode code) {
  if (code == CURLE_OPERATION_TIMEDOUT) return WebResult::TimedOut;
  return code == CURLE_WRITE_ERROR ? WebResult::FileError : WebResult::ConnectionError;
}

}  // namespace

// Shared, so that requests reuse connections.
CURLM* CurlTransfer::Pool() {
  static CURLM* const pool = CurlLibrary::Get().multi_init();
  return pool;
}

CurlTransfer::CurlTransfer(const WebRequest& request) : request_(request), curl_(CurlLibrary::Get()) {
  CURLM* const pool = Pool();
  handle_.reset(curl_.easy_init());
  if (!request.downloadTo.empty()) file_.emplace(request.downloadTo);
  Configure();
  if (curl_.multi_add_handle(pool, handle_.get()) != CURLM_OK) outcome_ = CURLE_FAILED_INIT;
}

// The handle leaves the pool here, before the members go. They go in reverse order, so the handle
// is cleaned up before the header list that it points to.
CurlTransfer::~CurlTransfer() { curl_.multi_remove_handle(Pool(), handle_.get()); }

// Certificates and host names are verified, as curl does unless told otherwise.
void CurlTransfer::Configure() {
  // easy_setopt is variadic and converts nothing, so each value must have the exact type that its
  // option reads: hence 1L and the cast to curl_off_t.
  const auto set = [this](CURLoption option, auto value) { curl_.easy_setopt(handle_.get(), option, value); };
  set(CURLOPT_PRIVATE, this);
  set(CURLOPT_URL, request_.url.c_str());
  set(CURLOPT_PROTOCOLS_STR, "http,https");
  set(CURLOPT_REDIR_PROTOCOLS_STR, request_.url.starts_with("https") ? "https" : "http,https");
  set(CURLOPT_FOLLOWLOCATION, 1L);
  set(CURLOPT_MAXREDIRS, kMaxRedirects);
  set(CURLOPT_NOSIGNAL, 1L);
  set(CURLOPT_WRITEFUNCTION, &Receive);
  set(CURLOPT_WRITEDATA, this);

  // Whole seconds, at least 1: 0.4 rounds to 0, which would switch the low-speed check off. A slow
  // transfer that keeps moving is not cut off.
  const long timeout = std::max(1L, std::lround(request_.timeoutSeconds));
  set(CURLOPT_CONNECTTIMEOUT, timeout);
  set(CURLOPT_LOW_SPEED_TIME, timeout);
  set(CURLOPT_LOW_SPEED_LIMIT, 1L);

  // CURLOPT_POSTFIELDS keeps the pointer and copies nothing, so the body must stay in place while
  // the transfer runs. The explicit size lets it hold zero bytes.
  if (request_.method == "HEAD") {
    set(CURLOPT_NOBODY, 1L);
  } else if (request_.method != "GET") {
    set(CURLOPT_CUSTOMREQUEST, request_.method.c_str());
    set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
    set(CURLOPT_POSTFIELDS, request_.body.data());
  }

  for (const auto& [name, value] : request_.headers) {
    const std::string line = name + ": " + value;
    // A line break in a token would let whoever issued it write headers of their own.
    if (line.find_first_of("\r\n") != line.npos) outcome_ = CURLE_BAD_FUNCTION_ARGUMENT;
    // Appending returns the head of the list, so headers_ lets go of its pointer first; otherwise
    // reset could free a list still in use.
    if (!outcome_) headers_.reset(curl_.slist_append(headers_.release(), line.c_str()));
  }
  set(CURLOPT_HTTPHEADER, headers_.get());
}

// curl passes 1 as the unnamed size, so count is the number of bytes. Returning anything but count
// makes curl abort the transfer.
size_t CurlTransfer::Receive(char* bytes, size_t, size_t count, void* self) {
  auto& transfer = *static_cast<CurlTransfer*>(self);
  transfer.received_ += static_cast<int64_t>(count);
  if (transfer.file_) return transfer.file_->Append({bytes, count}) ? count : 0;
  transfer.body_.append(bytes, count);
  return transfer.body_.size() <= kMaxBodyBytes ? count : 0;
}

std::optional<WebResponse> CurlTransfer::Poll() {
  if (!outcome_) {
    int count = 0;
    curl_.multi_perform(Pool(), &count);
    while (const CURLMsg* message = curl_.multi_info_read(Pool(), &count)) {
      CurlTransfer* finished = nullptr;
      // The finished handle may belong to another transfer; the private pointer set in Configure
      // leads to its owner.
      curl_.easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &finished);
      finished->outcome_ = message->data.result;
    }
  }
  ReportProgress();
  return outcome_ ? std::optional(Finish()) : std::nullopt;
}

void CurlTransfer::ReportProgress() {
  // The exchange stores the new count and yields the old one, so the callback runs only when bytes
  // have come in since the last report.
  if (!request_.onProgress || std::exchange(reported_, received_) == received_) return;
  curl_off_t total = 0;
  curl_.easy_getinfo(handle_.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
  // curl gives -1 for an unknown length, which becomes 0.
  request_.onProgress(received_, std::max<int64_t>(total, 0));
}

WebResponse CurlTransfer::Finish() {
  if (*outcome_ == CURLE_WRITE_ERROR && file_ && file_->FailedForRoom()) return WebResponse::Unsaved(true);
  if (*outcome_ != CURLE_OK) return WebResponse::Failure(ResultOf(*outcome_), curl_.easy_strerror(*outcome_));
  long status = 0;
  curl_.easy_getinfo(handle_.get(), CURLINFO_RESPONSE_CODE, &status);
  WebResponse response = WebResponse::FromStatus(static_cast<int>(status), std::move(body_));
  // Only a 2xx answer is committed, so an error page does not become the downloaded file.
  if (response.Ok() && file_ && !file_->Commit()) return WebResponse::Unsaved(file_->FailedForRoom());
  return response;
}
