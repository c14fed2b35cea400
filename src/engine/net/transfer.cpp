/*
 * Carries one request over a curl handle that belongs to a shared pool. The constructor prepares
 * the handle and adds it, curl then calls TakeHeader and TakeBody while the pool is being run, and
 * End turns curl's result into the request's outcome. The callbacks are static and get back to the
 * object through the pointer given to curl, so the transfer must not move while it lives.
 */
#include "engine/net/transfer.h"

#include "engine/core/run.h"
#include "engine/core/text.h"

namespace engine {
namespace {

/// Bodies are held in memory, so a server must not be able to send without end.
constexpr std::size_t kLargestBody = 256 << 20;
// Following a sixth redirect is refused, and curl reports that as a failure.
constexpr long kMostRedirects = 5;

}  // namespace

Transfer::Transfer(Request& request, CURLM* pool, const std::string& authority) : request_(request), pool_(pool) {
  CURL* const handle = handle_.get();
  if (!handle) throw std::bad_alloc();
  curl_easy_setopt(handle, CURLOPT_URL, request.address_.c_str());
  // curl applies this list to the targets of redirects as well as to the first address.
  curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "https");
  curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMostRedirects);
  curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);  // an abort doesn't wait for a slow name lookup
  curl_easy_setopt(handle, CURLOPT_PRIVATE, this);
  // Keeps a proxy's own answer to CONNECT away from TakeHeader, which would take it for the start
  // of an answer.
  curl_easy_setopt(handle, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
  curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, &TakeHeader);
  curl_easy_setopt(handle, CURLOPT_HEADERDATA, this);
  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &TakeBody);
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
  if (!Run::Current().Settings().live) curl_easy_setopt(handle, CURLOPT_PROXY, "");
  SetTrust(authority);
  SetHeaders();
  curl_multi_add_handle(pool_, handle);
}

// Unhooks the handle while its header list still exists. Members are destroyed after this body, so
// handle_ is closed last.
Transfer::~Transfer() {
  curl_multi_remove_handle(pool_, handle_.get());
  curl_slist_free_all(headers_);
}

// Gets back the pointer stored as CURLOPT_PRIVATE, so it works only for handles that a Transfer
// has set up.
Transfer& Transfer::Of(CURL* handle) {
  void* transfer = nullptr;
  curl_easy_getinfo(handle, CURLINFO_PRIVATE, &transfer);
  return *static_cast<Transfer*>(transfer);
}

// The status is judged only when curl itself succeeded: a 200 whose body was cut short is still a
// network error.
void Transfer::End(CURLcode result) {
  const int status = request_.status_;
  if (result != CURLE_OK) {
    request_.Finish(Request::Outcome::NetworkError, curl_easy_strerror(result));
  } else if (status < 200 || status > 299) {
    request_.Finish(Request::Outcome::HttpError, fmt::format("HTTP status {}", status));
  } else {
    request_.Finish(Request::Outcome::Ok);
  }
}

void Transfer::SetTrust(const std::string& authority) {
  curl_easy_setopt(handle_.get(), CURLOPT_SSL_VERIFYPEER, 1L);
  // With 2, the certificate must also be issued for the host that is contacted.
  curl_easy_setopt(handle_.get(), CURLOPT_SSL_VERIFYHOST, 2L);
  if (authority.empty()) return;
  // The const_cast is there because the blob's pointer isn't const; curl only copies from it.
  curl_blob blob{const_cast<char*>(authority.data()), authority.size(), CURL_BLOB_COPY};
  curl_easy_setopt(handle_.get(), CURLOPT_CAINFO_BLOB, &blob);
  curl_easy_setopt(handle_.get(), CURLOPT_CAINFO, nullptr);
  curl_easy_setopt(handle_.get(), CURLOPT_CAPATH, nullptr);
}

void Transfer::SetHeaders() {
  for (const auto& [name, value] : request_.options_.headers) {
    // curl_slist_append copies the text, so the formatted string may vanish at once. The list
    // itself is not copied by curl and has to last as long as the transfer.
    headers_ = curl_slist_append(headers_, fmt::format("{}: {}", name, value).c_str());
  }
  curl_easy_setopt(handle_.get(), CURLOPT_HTTPHEADER, headers_);
}

std::size_t Transfer::TakeHeader(char* bytes, std::size_t, std::size_t count, void* self) {
  const Transfer& transfer = *static_cast<Transfer*>(self);
  Request& request = transfer.request_;
  const std::string_view line(bytes, count);
  if (line.starts_with("HTTP/")) {  // each answer on the way of a redirect begins afresh
    long status = 0;
    curl_easy_getinfo(transfer.handle_.get(), CURLINFO_RESPONSE_CODE, &status);
    request.status_ = static_cast<int>(status);
    request.headers_.clear();
  } else if (const std::size_t colon = line.find(':'); colon != line.npos) {
    request.headers_.emplace_back(line.substr(0, colon), Trim(line.substr(colon + 1)));
  }
  return count;
}

std::size_t Transfer::TakeBody(char* bytes, std::size_t, std::size_t count, void* self) {
  const Transfer& transfer = *static_cast<Transfer*>(self);
  Request& request = transfer.request_;
  // Tested before appending, so the memory held never passes the limit, whatever length the server
  // announced.
  if (request.arriving_.size() + count > kLargestBody) return CURL_WRITEFUNC_ERROR;
  request.arriving_.append(bytes, count);
  request.received_ += static_cast<std::int64_t>(count);

  curl_off_t length = 0;
  curl_easy_getinfo(transfer.handle_.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
  // An unknown length comes as -1 and an empty body as 0; neither may be divided by.
  const float share = length > 0 ? static_cast<float>(request.received_) / static_cast<float>(length) : 0;
  request.progress_ = std::min(share, 0.999f);
  return count;
}

}  // namespace engine
