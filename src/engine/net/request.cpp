/*
 * Runs HTTP requests through curl without blocking the game on them. Begin puts a request on
 * Network's list, and Network's step starts it, lets curl move the open connections on, ends what
 * is overdue and then announces what is done. A Transfer ties one curl handle to one request, and
 * its callbacks fill that request in. Whatever ends a connection goes through Request::Finish,
 * which drops the transfer first and lets only the first outcome count.
 */
#include "engine/net/request.h"

#include <chrono>

#include <curl/curl.h>
#include <fmt/format.h>

#include "engine/core/clock.h"
#include "engine/core/phase.h"
#include "engine/core/run.h"
#include "engine/core/text.h"
#include "engine/device/device.h"

namespace engine {
namespace {

/// Bodies are held in memory, so a server must not be able to send without end.
constexpr std::size_t kLargestBody = 256 << 20;
// One redirect more makes curl give up, which ends the request as a network error.
constexpr long kMostRedirects = 5;

}  // namespace

/// One request's connection. It writes status, headers, body and progress into the request as they come.
class Transfer {
 public:
  /// An empty `authority` trusts the system's.
  Transfer(Request& request, CURLM* pool, const std::string& authority);
  // curl holds this object's address, for its callbacks and for Of, so the object must stay where
  // it is.
  Transfer(const Transfer&) = delete;
  ~Transfer();

  static Transfer& Of(CURL* handle);

  /// Finishes the request, which destroys the transfer.
  void End(CURLcode result);

 private:
  static std::size_t TakeHeader(char* bytes, std::size_t, std::size_t count, void* self);
  static std::size_t TakeBody(char* bytes, std::size_t, std::size_t count, void* self);

  void SetTrust(const std::string& authority);
  void SetHeaders();

  Request& request_;
  CURLM* pool_;
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle_{curl_easy_init(), curl_easy_cleanup};
  curl_slist* headers_ = nullptr;
};

// Sets up the handle and adds it to the pool last, when all options are in place. Nothing is sent
// yet; that begins when Pump calls curl_multi_perform.
Transfer::Transfer(Request& request, CURLM* pool, const std::string& authority) : request_(request), pool_(pool) {
  CURL* const handle = handle_.get();
  if (!handle) throw std::bad_alloc();
  curl_easy_setopt(handle, CURLOPT_URL, request.address_.c_str());
  // This limit holds for redirects too, so a server cannot send the request on to plain http.
  curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "https");
  curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMostRedirects);
  curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);  // an abort doesn't wait for a slow name lookup
  curl_easy_setopt(handle, CURLOPT_PRIVATE, this);
  // Otherwise a proxy's reply to CONNECT would reach TakeHeader as though the server had answered.
  curl_easy_setopt(handle, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
  curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, &TakeHeader);
  curl_easy_setopt(handle, CURLOPT_HEADERDATA, this);
  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &TakeBody);
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
  // An empty proxy, unlike an unset one, also makes curl ignore the proxies named in environment
  // variables.
  if (!Run::Current().Settings().live) curl_easy_setopt(handle, CURLOPT_PROXY, "");
  SetTrust(authority);
  SetHeaders();
  curl_multi_add_handle(pool_, handle);
}

// The order matters: the handle leaves the pool before its header list is freed, because curl uses
// the list without copying it. The handle itself is cleaned up afterwards, as a member.
Transfer::~Transfer() {
  curl_multi_remove_handle(pool_, handle_.get());
  curl_slist_free_all(headers_);
}

Transfer& Transfer::Of(CURL* handle) {
  void* transfer = nullptr;
  curl_easy_getinfo(handle, CURLINFO_PRIVATE, &transfer);
  return *static_cast<Transfer*>(transfer);
}

// Finish destroys this object, so nothing here may touch a member after calling it. curl counts a
// 404 as a success, which is why the status is looked at separately.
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
  curl_easy_setopt(handle_.get(), CURLOPT_SSL_VERIFYHOST, 2L);
  if (authority.empty()) return;
  // curl copies the certificate, so `authority` may change while the transfer runs.
  curl_blob blob{const_cast<char*>(authority.data()), authority.size(), CURL_BLOB_COPY};
  curl_easy_setopt(handle_.get(), CURLOPT_CAINFO_BLOB, &blob);
  // Clears the file and folder of authorities that curl may have been built with, so that they
  // don't count beside the given one.
  curl_easy_setopt(handle_.get(), CURLOPT_CAINFO, nullptr);
  curl_easy_setopt(handle_.get(), CURLOPT_CAPATH, nullptr);
}

void Transfer::SetHeaders() {
  for (const auto& [name, value] : request_.options_.headers) {
    headers_ = curl_slist_append(headers_, fmt::format("{}: {}", name, value).c_str());
  }
  curl_easy_setopt(handle_.get(), CURLOPT_HTTPHEADER, headers_);
}

// Called by curl for one header line at a time. The blank line that ends the headers has no colon
// and is passed over. Returning anything but `count` would make curl abort.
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
  // A body of exactly the limit still passes. Beyond it, this result makes curl fail the transfer,
  // and End reports a network error.
  if (request.arriving_.size() + count > kLargestBody) return CURL_WRITEFUNC_ERROR;
  request.arriving_.append(bytes, count);
  request.received_ += static_cast<std::int64_t>(count);

  curl_off_t length = 0;
  curl_easy_getinfo(transfer.handle_.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
  // With 50 of 200 bytes here, the share is 0.25. curl gives -1 for a length the server didn't
  // state, and progress then stays at 0.
  const float share = length > 0 ? static_cast<float>(request.received_) / static_cast<float>(length) : 0;
  // The cap keeps 1 for a request that is done.
  request.progress_ = std::min(share, 0.999f);
  return count;
}

/// Moves all requests on, once a frame.
class Network final : public Tracked {
 public:
  Network() { OnPhase(Phase::Device) += {this, &Network::Step}; }

  // Aborting destroys the transfers, which must leave the pool before it is cleaned up. It also
  // leaves requests that others still hold without a pointer into the pool.
  ~Network() override {
    for (const auto& request : requests) request->Abort();
    curl_multi_cleanup(pool_);
  }

  std::vector<std::shared_ptr<Request>> requests;
  std::string authority;

 private:
  using WallClock = std::chrono::steady_clock;

  static constexpr std::chrono::seconds kPatience{1};
  static constexpr int kFrameMilliseconds = 16;

  static bool IsSecureAddress(std::string_view address) {
    // curl would take the first folder of "https:///path" for a host.
    return ToLower(address).starts_with("https://") && address.size() > 8 && address[8] != '/';
  }

  void Step() {
    if (requests.empty()) return;
    // Goes through a copy, because AnswerLocally is virtual and may begin another request, which
    // would grow the list under the loop. Requests aborted before their first step are done
    // already and are not started.
    for (const auto& request : std::vector(requests)) {
      if (!request->IsDone() && !request->transfer_) Start(*request);
    }
    if (std::ranges::any_of(requests, [](const auto& request) { return bool{request->transfer_}; })) Pump();
    // Checked after Pump, so an answer that comes whole in this frame beats its deadline. Finish
    // does nothing to requests that are done.
    for (const auto& request : requests) {
      if (request->options_.timeout_ends_with_answer && request->status_ != 0) continue;
      if (clock::PreciseRealTime() >= request->deadline_) request->Finish(Request::Outcome::NetworkError, "Timed out");
    }
    AnnounceDone();
  }

  // A local answer sets its outcome here and not through Finish, so OnBody isn't called for it,
  // and an error that AnswerLocally has left stays readable beside the Ok.
  void Start(Request& request) {
    if (request.AnswerLocally()) {
      request.status_ = 200;
      request.outcome_ = Request::Outcome::Ok;
      request.progress_ = 1;
    } else if (!IsSecureAddress(request.address_)) {
      request.Finish(Request::Outcome::NetworkError, "Not an https address");
    } else if (!Device::Current().IsOnline()) {
      request.Finish(Request::Outcome::NetworkError, "No network");
    } else {
      if (!pool_) pool_ = curl_multi_init();
      request.transfer_ = std::make_unique<Transfer>(request, pool_, authority);
      // Gives a new connection its full patience, even if earlier ones had gone silent.
      last_heard_ = WallClock::now();
    }
  }

  void Pump() {
    if (!Run::Current().Settings().live) KeepPace();
    int unused = 0;
    curl_multi_perform(pool_, &unused);
    // End removes the handle from the pool, after which the message is no longer valid. That is
    // why the result is passed by value and the message not used again.
    while (const CURLMsg* message = curl_multi_info_read(pool_, &unused)) {
      if (message->msg == CURLMSG_DONE) Transfer::Of(message->easy_handle).End(message->data.result);
    }
  }

  /// Without a player, frames come so fast that a time-out would pass before a healthy server could answer. So they
  /// wait for the network, but not for one that has long been silent: a stall costs a test no more than `kPatience`.
  void KeepPace() {
    if (WallClock::now() - last_heard_ > kPatience) return;
    int stirring = 0;
    curl_multi_poll(pool_, nullptr, 0, kFrameMilliseconds, &stirring);
    if (stirring > 0) last_heard_ = WallClock::now();
  }

  // Takes finished requests off the list before calling anyone, since a handler may begin a new
  // request and so change the list. The copy keeps them alive meanwhile, and the stable partition
  // announces them in the order they began.
  void AnnounceDone() {
    const auto done = std::ranges::stable_partition(requests, [](const auto& request) { return !request->IsDone(); });
    const std::vector finished(done.begin(), done.end());
    requests.erase(done.begin(), done.end());
    for (const auto& request : finished) request->on_done.RaiseGuarded("the end of a request");
  }

  CURLM* pool_ = nullptr;
  WallClock::time_point last_heard_;
};

namespace {

PerRun<Network> network;

}  // namespace

std::shared_ptr<Request> Request::Get(std::string address, RequestOptions options) {
  const std::shared_ptr<Request> request(new Request(std::move(address), std::move(options)));
  Begin(request);
  return request;
}

// The time-out counts from here, not from the first step: made at 12 with a timeout of 30, the
// request is overdue at 42. It reads `options_`, which is declared before `deadline_` and so
// already set, as `options` has been moved from.
Request::Request(std::string address, RequestOptions options)
    : address_(std::move(address)),
      options_(std::move(options)),
      deadline_(clock::PreciseRealTime() + options_.timeout) {}

// Defined here because the header only declares Transfer, and unique_ptr needs the whole type to
// delete it.
Request::~Request() = default;

// Read when a transfer starts, so connections already open keep the trust they began with.
void Request::TrustOnly(std::string certificate) { network->authority = std::move(certificate); }

void Request::Begin(std::shared_ptr<Request> request) { network->requests.push_back(std::move(request)); }

void Request::Abort() { Finish(Outcome::NetworkError, "Aborted"); }

// When a header came more than once, the first one is returned.
std::optional<std::string> Request::Header(std::string_view name) const {
  for (const auto& [key, value] : headers_) {
    if (EqualsIgnoringCase(key, name)) return value;
  }
  return std::nullopt;
}

// Resetting the transfer first ensures that curl writes nothing more into the request. What had
// arrived is dropped after a network error but kept after an HTTP error, whose body may explain
// it. OnBody comes last, so it sees the finished state and may take the body.
void Request::Finish(Outcome outcome, std::string error) {
  if (IsDone()) return;
  transfer_.reset();
  outcome_ = outcome;
  error_ = std::move(error);
  progress_ = 1;
  if (std::string arrived = std::move(arriving_); outcome != Outcome::NetworkError) body_ = std::move(arrived);
  if (outcome == Outcome::Ok) OnBody();
}

}  // namespace engine
