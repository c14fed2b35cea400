/*
 * Builds the app and adds its logged errors and faults to the caller's tally.
 */
#include "tools/playtest/trial.h"

#include "app/game.h"
#include "engine/core/log.h"

namespace playtest {

Trial::Trial(const engine::RunSettings& settings, Tally& tally) : app_(settings, app::RegisterGame) {
  using namespace engine::log;
  OnEntry() += {&listener_, [&tally](const Entry& entry) {
                  // Each comparison adds 1 or 0, so other severities change neither count.
                  tally.errors += entry.severity == Severity::Error;
                  tally.faults += entry.severity == Severity::Fault;
                }};
}

}  // namespace playtest
