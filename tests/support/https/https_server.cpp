/*
 * Runs an httplib TLS server on a thread of its own and answers from maps that the test fills. The
 * public methods and the request handlers share the bodies, redirects, mishap and visits under one
 * mutex. A stalled answer sleeps on a condition variable until SetMishap changes the mishap, and
 * Stop relies on that to end the thread.
 */
#include "tests/support/https/https_server.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include <fmt/format.h>
#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include "engine/core/files.h"
#include "engine/net/request.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kLoopback = "127.0.0.1";

/// A new key, and a certificate for an IP address that is signed with that key.
struct Identity {
  explicit Identity(const std::string& address) {
    X509* const x509 = certificate.get();
    // Valid from an hour ago until a day from now, so a test needs no stored certificate that
    // could expire.
    X509_set_version(x509, X509_VERSION_3);
    X509_gmtime_adj(X509_getm_notBefore(x509), -3600);
    X509_gmtime_adj(X509_getm_notAfter(x509), 24 * 3600);
    X509_set_pubkey(x509, key.get());
    X509_NAME* const name = X509_get_subject_name(x509);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("test"), -1, -1, 0);
    // Issuer and subject are the same: the certificate vouches for itself, and a client must be
    // given it as its root.
    X509_set_issuer_name(x509, name);
    X509_EXTENSION* const names =
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, ("IP:" + address).c_str());
    X509_add_ext(x509, names, -1);
    X509_EXTENSION_free(names);
    // Comes last, since the signature covers all the fields set above.
    X509_sign(x509, key.get(), EVP_sha256());
  }

  std::string Pem() const {
    const std::unique_ptr<BIO, decltype(&BIO_free)> memory(BIO_new(BIO_s_mem()), BIO_free);
    PEM_write_bio_X509(memory.get(), certificate.get());
    char* text = nullptr;
    const long size = BIO_get_mem_data(memory.get(), &text);
    return {text, static_cast<std::size_t>(size)};
  }

  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key{EVP_EC_gen("P-256"), EVP_PKEY_free};
  std::unique_ptr<X509, decltype(&X509_free)> certificate{X509_new(), X509_free};
};

}  // namespace

class HttpsServer::State {
 public:
  explicit State(const std::string& certified_address) : identity(certified_address) {
    server.set_keep_alive_max_count(1);  // an idle connection would hold up `stop`
    server.Get(".*", [this](const httplib::Request& request, httplib::Response& answer) { Answer(request, answer); });
    // The port is bound before the thread starts, so Address is right as soon as the constructor
    // returns.
    port = server.bind_to_any_port(kLoopback);
    if (port <= 0) throw std::runtime_error("cannot listen on loopback");
    thread = std::jthread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
  }

  Identity identity;
  // Uses the certificate and key of `identity`, which must therefore be declared before it.
  httplib::SSLServer server{identity.certificate.get(), identity.key.get()};
  int port = 0;
  std::jthread thread;

  // This and the members below are destroyed before `thread`, while the handlers use them. The
  // thread must have ended by then, which is why ~HttpsServer calls Stop.
  std::mutex mutex;
  std::condition_variable mishap_changed;
  std::map<std::string, std::string> bodies, redirects;
  Mishap mishap = Mishap::None;
  std::string mishap_prefix;
  std::vector<Visit> visits;

 private:
  void Answer(const httplib::Request& request, httplib::Response& answer) {
    const std::lock_guard lock(mutex);
    visits.push_back({request.target, request.get_header_value("User-Agent")});
    // The order of the cases matters: ServerError wins over a redirect, and a redirect over the
    // other mishaps. A path without a body is a 404 even under Stall or Cut. Paths are matched
    // without the query, though the visit above keeps it.
    const Mishap now = request.path.starts_with(mishap_prefix) ? mishap : Mishap::None;
    if (now == Mishap::ServerError) {
      answer.status = 500;
    } else if (redirects.contains(request.path)) {
      answer.set_redirect(redirects[request.path]);
    } else if (now == Mishap::NotFound || !bodies.contains(request.path)) {
      answer.status = 404;
    } else if (now == Mishap::None) {
      answer.set_content(bodies[request.path], "application/octet-stream");
    } else {
      SendHalf(bodies[request.path], answer);
    }
  }

  void SendHalf(const std::string& body, httplib::Response& answer) {
    // The full length is announced but half is sent: of 10 bytes, 5 arrive. The provider runs
    // after Answer has returned and released the mutex, so it can lock it again. It holds its own
    // copy of the body. Returning false drops the connection, at once for Cut and after the wait
    // for Stall.
    answer.set_content_provider(body.size(), "application/octet-stream",
                                [this, body](std::size_t, std::size_t, httplib::DataSink& sink) {
                                  sink.write(body.data(), body.size() / 2);
                                  std::unique_lock lock(mutex);
                                  mishap_changed.wait(lock, [&] { return mishap != Mishap::Stall; });
                                  return false;
                                });
  }
};

HttpsServer::HttpsServer(const std::string& certified_address) : state_(std::make_unique<State>(certified_address)) {}

HttpsServer::~HttpsServer() { Stop(); }

void HttpsServer::Trust() const { engine::Request::TrustOnly(state_->identity.Pem()); }

std::string HttpsServer::Address(const std::string& path) const {
  return fmt::format("https://{}:{}{}", kLoopback, state_->port, path);
}

void HttpsServer::Serve(const std::string& path, std::string body) {
  const std::lock_guard lock(state_->mutex);
  state_->bodies[path] = std::move(body);
}

void HttpsServer::ServeFolder(const fs::path& folder) {
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    // The path is taken relative to `folder`: with `/tmp/a`, the file `/tmp/a/b/c.txt` is served
    // at `/b/c.txt`.
    Serve("/" + entry.path().lexically_relative(folder).string(), engine::ReadFile(entry).value());
  }
}

void HttpsServer::Redirect(const std::string& path, std::string address) {
  const std::lock_guard lock(state_->mutex);
  state_->redirects[path] = std::move(address);
}

void HttpsServer::SetMishap(Mishap mishap, std::string prefix) {
  const std::lock_guard lock(state_->mutex);
  state_->mishap = mishap;
  state_->mishap_prefix = std::move(prefix);
  state_->mishap_changed.notify_all();
}

void HttpsServer::Stop() {
  if (!state_->thread.joinable()) return;
  // Wakes the stalled answers first. One left waiting would keep its worker busy, and the join
  // below would never return.
  SetMishap(Mishap::None);
  state_->server.stop();
  state_->thread.join();
}

std::vector<HttpsServer::Visit> HttpsServer::Visits() const {
  const std::lock_guard lock(state_->mutex);
  return state_->visits;
}
