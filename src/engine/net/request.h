#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/job.h"

namespace engine {

class Transfer;

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct RequestOptions {
  HttpHeaders headers;
  /// For the whole request, in real seconds of the run's clock.
  float timeout = 30;
  /// It covers only the wait for the server's answer, and the body may take as long as it needs.
  bool timeout_ends_with_answer = false;
};

/// An HTTP GET. It moves on once a frame, on the main thread, and to its end even if nobody keeps it.
///
///     const auto request = Request::Get(address);
///     co_await request;
///     if (request->IsOk()) Use(request->Body());
///
/// Only "https://" addresses are fetched, redirects included, and certificates are always checked. With any other
/// address, or on a device that is not online, nothing is contacted and the next frame brings a network error.
/// Nothing is logged; that is left to the caller.
class Request : public Job {
 public:
  enum class Outcome {
    Running,
    Ok,
    HttpError,     ///< the server answered in full, with a status outside 200 to 299
    NetworkError,  ///< no whole answer: unreachable, untrusted, cut short, timed out or aborted
  };

  static std::shared_ptr<Request> Get(std::string address, RequestOptions options = {});
  ~Request() override;

  /// For the rest of the run, trusts this certificate authority (PEM) in place of the system's.
  static void TrustOnly(std::string certificate);

  /// It is done on return, and `on_done` follows within a frame. Harmless when it is done already.
  void Abort();

  const std::string& Address() const { return address_; }
  Outcome GetOutcome() const { return outcome_; }
  bool IsOk() const { return outcome_ == Outcome::Ok; }
  bool IsHttpError() const { return outcome_ == Outcome::HttpError; }
  bool IsNetworkError() const { return outcome_ == Outcome::NetworkError; }
  /// Empty unless something went wrong.
  const std::string& Error() const { return error_; }

  /// 0 until the server has answered.
  int Status() const { return status_; }
  /// Of the answer, ignoring case, as soon as it has come.
  std::optional<std::string> Header(std::string_view name) const;
  std::int64_t BytesReceived() const { return received_; }
  /// Empty until it is done, and after a network error.
  const std::string& Body() const { return body_; }

 protected:
  Request(std::string address, RequestOptions options);

  static void Begin(std::shared_ptr<Request> request);

  /// Asked before anything is contacted. True when the answer has been found on this machine.
  virtual bool AnswerLocally() { return false; }
  /// The whole body of a good answer has come.
  virtual void OnBody() {}

  std::string error_;
  std::string body_;

 private:
  friend class Network;
  friend class Transfer;

  void Finish(Outcome outcome, std::string error = {});

  std::string address_;
  RequestOptions options_;
  double deadline_;
  std::unique_ptr<Transfer> transfer_;
  Outcome outcome_ = Outcome::Running;
  int status_ = 0;
  HttpHeaders headers_;
  std::string arriving_;
  std::int64_t received_ = 0;
};

}  // namespace engine
