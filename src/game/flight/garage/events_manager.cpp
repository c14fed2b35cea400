/*
 * Holds the garage's three events, one of which carries an int, and hands them out by reference so
 * that senders and listeners meet at the same object.
 */
#include "game/flight/garage/events_manager.h"

#include "engine/core/run.h"

namespace AirGarage {
namespace {

engine::PerRun<engine::Event<>> on_start_scroll;
engine::PerRun<engine::Event<>> on_set_transport;
engine::PerRun<engine::Event<int>> on_tap_to_transport;

}  // namespace

engine::Event<>& EventsManager::OnStartScroll() { return *on_start_scroll; }

engine::Event<>& EventsManager::OnSetTransport() { return *on_set_transport; }

engine::Event<int>& EventsManager::OnTapToTransport() { return *on_tap_to_transport; }

}  // namespace AirGarage
