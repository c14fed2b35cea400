/*
 * Answers a request with a content pack from a file, from the cache or from the network.
 * AnswerLocally tries the first two, and OnBody takes what was downloaded; both hand the bytes to
 * Open, which sets either the pack or the error.
 */
#include "engine/net/pack_request.h"

#include "engine/core/files.h"
#include "engine/net/pack_cache.h"

namespace engine {

std::shared_ptr<PackRequest> PackRequest::Get(std::string address, PackHash version, RequestOptions options) {
  const std::shared_ptr<PackRequest> request(new PackRequest(std::move(address), version, std::move(options)));
  Begin(request);
  return request;
}

std::shared_ptr<PackRequest> PackRequest::FromFile(const std::filesystem::path& file) {
  const std::shared_ptr<PackRequest> request(new PackRequest(file.string(), std::nullopt, {}));
  Begin(request);
  return request;
}

PackRequest::PackRequest(std::string address, std::optional<PackHash> version, RequestOptions options)
    : Request(std::move(address), std::move(options)), version_(version) {}

bool PackRequest::AnswerLocally() {
  // A file has no version and is settled here even when it fails, so OnBody, which needs the
  // version, is never reached for it.
  if (!version_) {
    std::error_code error;
    if (const auto zip = ReadFile(Address(), kLargestFile, error)) {
      Open(*zip);
    } else {
      error_ = error == std::errc::no_such_file_or_directory ? "No such file" : "Cannot read it: " + error.message();
    }
    return true;
  }
  const auto cached = pack_cache::Read(Address(), *version_);
  if (!cached) return false;
  if (Open(*cached)) return true;
  pack_cache::Evict(Address(), *version_);
  // Open has left its complaint about the cached copy, which must not linger on a download that
  // may succeed.
  error_.clear();
  return false;
}

void PackRequest::OnBody() {
  // Taking the body out leaves Body empty, so the zipped bytes do not stay in memory beside the
  // pack.
  const std::string zip = std::exchange(body_, {});
  if (Open(zip)) pack_cache::Write(Address(), *version_, zip);
}

bool PackRequest::Open(std::string_view zip) {
  try {
    pack_ = std::make_shared<Pack>(PackArchive::Read(zip));
  } catch (const PackError& error) {
    error_ = fmt::format("Not a content pack: {}", error.what());
  }
  return pack_ != nullptr;
}

}  // namespace engine
