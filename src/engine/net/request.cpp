#include "engine/net/request.h"

#include <chrono>

#include "engine/core/clock.h"
#include "engine/core/phase.h"
#include "engine/core/run.h"
#include "engine/core/text.h"
#include "engine/device/device.h"
#include "engine/net/transfer.h"

namespace engine {

/// Moves all requests on, once a frame.
class Network final : public Tracked {
 public:
  Network() { OnPhase(Phase::Device) += {this, &Network::Step}; }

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
    for (const auto& request : std::vector(requests)) {
      if (!request->IsDone() && !request->transfer_) Start(*request);
    }
    if (std::ranges::any_of(requests, [](const auto& request) { return bool{request->transfer_}; })) Pump();
    for (const auto& request : requests) {
      if (request->options_.timeout_ends_with_answer && request->status_ != 0) continue;
      if (clock::PreciseRealTime() >= request->deadline_) request->Finish(Request::Outcome::NetworkError, "Timed out");
    }
    AnnounceDone();
  }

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
      last_heard_ = WallClock::now();
    }
  }

  void Pump() {
    if (!Run::Current().Settings().live) KeepPace();
    int unused = 0;
    curl_multi_perform(pool_, &unused);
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

Request::Request(std::string address, RequestOptions options)
    : address_(std::move(address)),
      options_(std::move(options)),
      deadline_(clock::PreciseRealTime() + options_.timeout) {}

Request::~Request() = default;

void Request::TrustOnly(std::string certificate) { network->authority = std::move(certificate); }

void Request::Begin(std::shared_ptr<Request> request) { network->requests.push_back(std::move(request)); }

void Request::Abort() { Finish(Outcome::NetworkError, "Aborted"); }

std::optional<std::string> Request::Header(std::string_view name) const {
  for (const auto& [key, value] : headers_) {
    if (EqualsIgnoringCase(key, name)) return value;
  }
  return std::nullopt;
}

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
