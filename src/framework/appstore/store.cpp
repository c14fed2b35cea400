/*
 * Keeps the store settings for the run and builds requests and page addresses from them.
 */
#include "framework/appstore/store.h"

#include "engine/core/run.h"

namespace Qor::AppStore {
namespace {

struct Loaded {
  // Without a readable record the addresses and the user agent are all empty.
  Store store = engine::LoadRecord<Store>("StoreSettings").value_or(Store{});
};

engine::PerRun<Loaded> loaded;

}  // namespace

void Store::Describe(engine::Fields<Store>& fields) {
  fields.Add("android_site", &Store::android_site);
  fields.Add("ios_site", &Store::ios_site);
  fields.Add("ios_lookup", &Store::ios_lookup);
  fields.Add("user_agent", &Store::user_agent);
}

const Store& Store::Current() { return loaded->store; }

std::shared_ptr<engine::Request> Store::Get(std::string address,
                                            engine::Callback<const engine::Request&> on_done) const {
  const auto request = engine::Request::Get(std::move(address), {.headers = {{"User-Agent", user_agent}}});
  // The request owns this callback, so the callback holds only a plain pointer to it; a shared one
  // would form a cycle and keep the request alive.
  request->on_done += {engine::WholeRun(), [done = request.get(), on_done] { on_done(*done); }};
  return request;
}

std::string Store::AndroidAppPage(std::string_view app_id) const {
  return fmt::format("{}/store/apps/details?id={}", android_site, app_id);
}

}  // namespace Qor::AppStore
