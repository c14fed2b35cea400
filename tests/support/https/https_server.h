#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

/// A real HTTPS server on loopback, with a certificate made for it alone. Paths begin with "/" and leave out the query;
/// one that it has not been given is a 404. The app needs the `phone` device, and a call of `Trust`.
class HttpsServer {
 public:
  enum class Mishap {
    None,
    NotFound,
    ServerError,  ///< status 500
    Stall,        ///< half the body, then silence; a change of mishap cuts the connection
    Cut,          ///< half the body, and then the connection is closed
  };

  struct Visit {
    std::string target;  ///< with its query
    std::string user_agent;
  };

  /// The certificate is made out to `certified_address`; any other than its own makes a bad one.
  explicit HttpsServer(const std::string& certified_address = "127.0.0.1");
  ~HttpsServer();

  /// Makes the running app trust this server and no other. Needed again after a restart.
  void Trust() const;
  /// "https://127.0.0.1:40123" and then `path`.
  std::string Address(const std::string& path = {}) const;

  void Serve(const std::string& path, std::string body);
  /// Every file that is now in or below `folder`, at "/" and its path from there.
  void ServeFolder(const std::filesystem::path& folder);
  void Redirect(const std::string& path, std::string address);
  /// Befalls every request whose path begins with `prefix`, in place of the mishap set before.
  void SetMishap(Mishap mishap, std::string prefix = "/");
  /// From now on connections are refused.
  void Stop();

  std::vector<Visit> Visits() const;

 private:
  class State;

  std::unique_ptr<State> state_;
};
