/*
 * Tells `RemoteConfig` how to make its service.
 */
#include "services/remoteconfig/register.h"

#include "services/remoteconfig/remote_config_service.h"

namespace Qor {

void RegisterRemoteConfig(engine::Registry&) {
  using namespace Services;
  // Just stores the maker; the service is made at first use.
  RemoteConfig::SetServiceMaker(
      []() -> std::shared_ptr<RemoteConfig::IService> { return std::make_shared<RemoteConfigService>(); });
}

}  // namespace Qor
