/*
 * Components that wait for a set delay and then make calls or destroy their own object.
 */
#include "game/kit/timers.h"

#include "engine/tween/tween.h"

using namespace engine;

void TimedEventCaller::Describe(Fields<TimedEventCaller>& fields) {
  fields.Add("eventToCall", &TimedEventCaller::eventToCall);
  fields.Add("delay", &TimedEventCaller::delay);
  fields.Add("loop", &TimedEventCaller::loop);
}

Routine TimedEventCaller::CallEvent() {
  do {
    // The wait precedes the first call too: with a delay of 2 and loop on, calls come at about 2,
    // 4 and 6 seconds.
    co_await Seconds{delay};
    eventToCall();
  } while (loop);
}

void AutoDestroy::Describe(Fields<AutoDestroy>& fields) { fields.Add("timeDelay", &AutoDestroy::timeDelay); }

void AutoDestroy::OnWake() { tween::AfterRealTime(timeDelay, {&GetObject(), &Object::Destroy}); }

void DedTime::Describe(Fields<DedTime>& fields) { fields.Add("delay", &DedTime::delay); }
