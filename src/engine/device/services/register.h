/*
 * Declares the call that adds the device services' components to a registry.
 */
#pragma once

namespace engine {

class Registry;

void RegisterDeviceServices(Registry& registry);

}  // namespace engine
