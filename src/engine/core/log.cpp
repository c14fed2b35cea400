/*
 * Prints entries and hands them to listeners. `Write` prints on the calling thread, but listeners
 * run only on the main thread: entries from other threads queue under the mutex until
 * `DeliverFromOtherThreads` takes them.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <mutex>

#include "engine/core/run.h"

namespace engine::log {
namespace {

struct Log {
  Event<const Entry&> on_entry;
  // Atomic because `Write` reads it on any thread without the mutex.
  std::atomic<Severity> least_printed = Severity::Warning;
  bool delivering = false;
  std::mutex mutex;
  std::vector<Entry> from_other_threads;
};

PerRun<Log> the_log;

void Print(const Entry& entry) {
  // Indexed by `Severity`, so the order must match the enumeration.
  constexpr const char* kPrefixes[] = {"", "warning: ", "error: ", "fault: "};
  std::fprintf(stderr, "%s%s\n", kPrefixes[static_cast<int>(entry.severity)], entry.text.c_str());
}

void Deliver(const Entry& entry) {
  if (the_log->delivering) return;  // a listener that logs must not hear itself for ever
  the_log->delivering = true;
  // Guarded, so a throwing listener cannot leave `delivering` set; its fault is printed but not
  // delivered.
  the_log->on_entry.RaiseGuarded("a log listener", entry);
  the_log->delivering = false;
}

}  // namespace

void Write(Entry entry) {
  // Without a run there are no listeners or threshold to consult, so even `Info` is printed.
  if (!Run::Exists()) return Print(entry);
  if (entry.severity >= the_log->least_printed) Print(entry);
  if (Run::Current().IsMainThread()) return Deliver(entry);
  const std::lock_guard lock(the_log->mutex);
  the_log->from_other_threads.push_back(std::move(entry));
}

Event<const Entry&>& OnEntry() { return the_log->on_entry; }

void PrintFrom(Severity least) { the_log->least_printed = least; }

void DeliverFromOtherThreads() {
  std::vector<Entry> entries;
  {
    const std::lock_guard lock(the_log->mutex);
    // Swapped out so that listeners run without the lock; one that logs from another thread would
    // otherwise block.
    entries.swap(the_log->from_other_threads);
  }
  for (const Entry& entry : entries) Deliver(entry);
}

}  // namespace engine::log
