#pragma once

#include <filesystem>
#include <memory>

#include "engine/net/pack.h"
#include "engine/net/pack_hash.h"
#include "engine/net/request.h"

namespace engine {

/// A request whose answer is a content pack. It keeps no `Body`.
class PackRequest final : public Request {
 public:
  /// A cached version comes in the next frame with status 200, online or not. Any other is downloaded, and cached if it
  /// proves sound. A cached file that is damaged is dropped and downloaded again.
  static std::shared_ptr<PackRequest> Get(std::string address, PackHash version, RequestOptions options = {});
  /// Done in the next frame, without the network or the cache.
  static std::shared_ptr<PackRequest> FromFile(const std::filesystem::path& file);

  /// Null until it is done. Also null, with `IsOk` and an `Error`, when what came was no pack or the file is missing.
  const std::shared_ptr<Pack>& GetPack() const { return pack_; }

 private:
  PackRequest(std::string address, std::optional<PackHash> version, RequestOptions options);

  bool AnswerLocally() override;
  void OnBody() override;
  bool Open(std::string_view zip);

  std::optional<PackHash> version_;  // none for a file
  std::shared_ptr<Pack> pack_;
};

}  // namespace engine
