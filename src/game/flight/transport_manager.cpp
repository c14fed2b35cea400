/*
 * Holds the chosen aircraft in one per-run value that the getter copies and the setter overwrites.
 */
#include "game/flight/transport_manager.h"

#include "engine/core/run.h"

namespace {

engine::PerRun<TransportManager::Transports> selected;

}  // namespace

TransportManager::Transports TransportManager::selectedTransport() { return *selected; }

void TransportManager::SetSelectedTransport(Transports transport) { *selected = transport; }
