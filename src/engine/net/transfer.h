#pragma once

#include <memory>
#include <string>

#include <curl/curl.h>

#include "engine/net/request.h"

namespace engine {

/// One request's connection. It writes status, headers, body and progress into the request as they come.
class Transfer {
 public:
  /// An empty `authority` trusts the system's.
  Transfer(Request& request, CURLM* pool, const std::string& authority);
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

}  // namespace engine
