/*
 * Subscribes the engine's analytics before the first scene and the service's after it; of the two,
 * only the former gets earlier events.
 */
#include "services/analytics/register.h"

#include "services/analytics/analytics_log.h"

namespace Qor {

void RegisterAnalyticsSinks(engine::Registry& registry) {
  registry.BeforeFirstScene(&AnalyticsLog::AnalyticsEngineLog::Subscrbe);
  registry.AfterFirstScene(&AnalyticsLog::AnalyticsServiceLog::Subscribe);
}

}  // namespace Qor
