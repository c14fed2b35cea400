/*
 * Loads one pack and hands it, or null, to the listeners. `GetInstruction` picks between a file
 * and a download. `Download` repeats a cycle in which `Watch` follows one request and `Judge`
 * turns its outcome into the next step: end, retry at once, retry after a pause, or wait for an
 * app update. `load_operation` links the two, and `Watch` clears it to signal a stall. Both
 * routines give their result through `Deliver`, while a load disposed of midway calls nobody. The
 * switch to the alternative server is shared by all loads of the run.
 */
#include "services/bundles/load_asset_bundle.h"

#include "engine/core/clock.h"
#include "engine/core/text.h"
#include "engine/net/pack_cache.h"
#include "framework/analytics/analytics_manager.h"
#include "framework/core/qor_settings.h"
#include "framework/core/utils.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/scenes/service_message.h"
#include "framework/ui/warning_panel.h"
#include "services/appupdate/wait_allow_internet.h"
#include "services/bundles/bundles_log.h"
#include "services/bundles/bundles_manager.h"

namespace Qor::AssetBundles {
namespace {

using namespace bundles_log;
using engine::Routine;

// Seconds
constexpr float kAnswerTimeout = 30;
// Measured from the last change in progress. It covers the time after the answer, when the
// request's own timeout no longer counts; being longer than those 30 seconds, it lets that timeout
// strike first while no answer comes.
constexpr float kLongestStall = 35;
constexpr float kRetryPause = 3;
constexpr float kEditorRetryPause = 0.5f;

constexpr int kNotFound = 404;

engine::PerRun<bool> using_alternative_server;

void Report(std::string text) {
  AnalyticsManager::Log(AnalyticsEvents::DownloadFromServer, LoadAssetBundle::analyticsTable, std::move(text));
}

bool IsReachable() { return engine::Device::Current().reachability != engine::Reachability::None; }

engine::Ref<WarningPanel> ShowNetworkNotice() {
  return WarningPanel::Show(WaitAllowInternet::LangTextWaitNetworcConnection(), true, true);
}

void Close(engine::Ref<WarningPanel>& panel) {
  if (panel) panel->HideMessage();
  panel = nullptr;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  // An empty pattern is found at every position, so the loop below would never end.
  if (from.empty()) return text;
  // The search goes on behind the inserted text, so a replacement that contains the pattern is not
  // replaced again: `a` to `aa` turns `a/b` into `aa/b`.
  for (auto at = text.find(from); at != text.npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

}  // namespace

bool LoadAssetBundle::isUsingAlternativeServer() { return *using_alternative_server; }

bool LoadAssetBundle::IsCached() const { return engine::pack_cache::Has(bundle_url(), bundle_hash); }

float LoadAssetBundle::progress() const { return isDone() ? 1 : load_operation ? load_operation->Progress() : 0; }

LoadAssetBundle& LoadAssetBundle::OnComplete(engine::Callback<Bundle> callback) {
  OnLoadDone += std::move(callback);
  return *this;
}

LoadAssetBundle& LoadAssetBundle::SetGlobalVersion() {
  return SetVersion(QorSettings::settings().global_assets_version());
}

LoadAssetBundle& LoadAssetBundle::SetHash(engine::PackHash hash) {
  bundle_hash = hash;
  return *this;
}

LoadAssetBundle& LoadAssetBundle::SetWaitNetworkReachable(bool wait) {
  allow_wait_connection = wait;
  return *this;
}

LoadAssetBundle& LoadAssetBundle::AllowUpdateApp(bool allow) {
  allow_update_app_dialogue = allow;
  return *this;
}

LoadAssetBundle& LoadAssetBundle::AllowRestartAfterError(int attempts) {
  allowed_attempts = attempts;
  return *this;
}

void LoadAssetBundle::ClearAllCachedVersions() const { engine::pack_cache::EvictAllVersions(bundle_url()); }

void LoadAssetBundle::SetURL(std::string url) {
  SetIdentifier(std::move(url));
  Reset();
}

void LoadAssetBundle::Reset() {
  SetDone(false);
  loadPrepared = false;
  gave_up_ = false;
}

std::shared_ptr<LoadAssetBundle> LoadAssetBundle::Renewed() const {
  auto fresh = std::make_shared<LoadAssetBundle>(bundle_url());
  fresh->SetHash(bundle_hash)
      .SetWaitNetworkReachable(allow_wait_connection)
      .AllowUpdateApp(allow_update_app_dialogue)
      .AllowRestartAfterError(allowed_attempts);
  return fresh;
}

Bundle LoadAssetBundle::Load() {
  // A listener may drop the last reference to this object, which `Dispose` below still needs. The
  // object must therefore be owned by a `shared_ptr` when this is called.
  const auto keep_alive = shared_from_this();
  loadPrepared = true;
  const Bundle pack = engine::Pack::Load(bundle_url());
  OnLoadDone.InvokeAndClear(pack);
  Dispose();
  return pack;
}

void LoadAssetBundle::Dispose() {
  LoadableObject::Dispose();
  OnLoadDone.Clear();
}

// Loading

Routine LoadAssetBundle::GetInstruction() {
  // The global version is written into `bundle_hash`, so later calls of `IsCached` and `Renewed`
  // use it too.
  if (bundle_hash.IsZero()) SetGlobalVersion();
  return IsValidURL() ? Download() : LoadFile();
}

Routine LoadAssetBundle::LoadFile() {
  Log("Start Local load: {}", bundle_url());
  const auto request = load_operation = engine::PackRequest::FromFile(bundle_url());
  co_await request;
  // Disposed of during the wait: the listeners are gone, so nothing is delivered.
  if (isDone()) co_return;
  if (!request->GetPack()) Error("Load error: {}. URL: {}", request->Error(), bundle_url());
  Deliver(request->GetPack());
}

Routine LoadAssetBundle::Download() {
  attempts_left = allowed_attempts;
  // Asked once, before the first request. A cached pack skips the wait for a network, the network
  // notice and the reports of start and success, and leaves other cached versions alone.
  cached_version = IsCached();
  Log("Start Load: {} Cached: {}", bundle_url(), Flag(cached_version));
  if (!cached_version) {
    Log("Is Cached: {} Cached: {}", bundle_url(), Flag(cached_version));
    if (allow_wait_connection) {
      const auto wait =
          std::make_shared<WaitAllowInternet>(WaitAllowInternet::Question{this, &LoadAssetBundle::StillWaitReachable},
                                              WaitAllowInternet::Question{this, &LoadAssetBundle::StillShowDialog});
      co_await wait;
    } else if (!IsReachable()) {
      Log("Skip Load: {} Not Reachable network", bundle_url());
      BreakLoad(nullptr);
      co_return;
    }
    Report("Started");
  }

  while (!isDone()) {
    // Chosen anew for each attempt, since this load or another may have switched servers in the
    // meantime.
    const std::string address = isUsingAlternativeServer() ? AlternativeAddress().value_or(bundle_url()) : bundle_url();
    load_operation =
        engine::PackRequest::Get(address, bundle_hash, {.timeout = kAnswerTimeout, .timeout_ends_with_answer = true});
    co_await Watch();

    const Next next = Judge();
    if (next == Next::End) co_return;
    load_operation = nullptr;
    if (next == Next::RetryLater) co_await engine::Seconds{Utils::isEditor() ? kEditorRetryPause : kRetryPause};
    if (next == Next::AskForUpdate) co_await engine::Until([this] { return isDone(); });
  }
  // Matters when the load is ended from outside during a pause; on `Next::End` the notice has been
  // closed already.
  Close(network_panel);
}

Routine LoadAssetBundle::Watch() {
  // A copy of its own, because a stall clears `load_operation` while the request must still be
  // aborted at the end.
  const auto request = load_operation;
  float last_progress = 0;
  double last_change = engine::clock::PreciseRealTime();
  while (!request->IsDone() && !isDone()) {
    if (request->Progress() != last_progress) {
      last_progress = request->Progress();
      last_change = engine::clock::PreciseRealTime();
    } else if (engine::clock::PreciseRealTime() - last_change > kLongestStall) {
      load_operation = nullptr;
      break;
    }
    if (!cached_version) {
      if (content_length == 0) {
        content_length = engine::ParseNumber<std::int64_t>(request->Header("Content-Length").value_or("")).value_or(0);
      }
      HandleNotReachableMessage();
    }
    co_await engine::NextFrame{};
  }
  request->Abort();
}

LoadAssetBundle::Next LoadAssetBundle::Judge() {
  if (isDone()) {
    Close(network_panel);
    return Next::End;
  }
  if (!load_operation) return Fail("Timeout");

  const engine::PackRequest& request = *load_operation;
  if (request.Status() == kNotFound) {
    // A 404 bypasses the retry count: the load either gives up at once with null, or puts up the
    // update panel.
    if (!allow_update_app_dialogue || IsEditorOrStandalone()) {
      BreakLoad(nullptr);
      return Next::End;
    }
    content_length = 0;
    ServiceMessage::Hide(0);
    Report("Not found " + request.Address());
    WarningPanel::ShowUpdateApplication();
    return Next::AskForUpdate;
  }
  if (request.IsOk()) return TakePack();
  // The first failure on the main server costs no attempt if an alternative is configured: the
  // load switches and asks again at once. Without one, or after the switch, failures are counted
  // by `Fail`.
  if (!AlternativeAddress() || isUsingAlternativeServer()) {
    return Fail(fmt::format("{}|Code:{}", request.Error(), request.Status()));
  }
  UseAlternativeServer();
  return Next::RetryNow;
}

LoadAssetBundle::Next LoadAssetBundle::TakePack() {
  const auto request = load_operation;
  Log("Complete: {} Cached: {}", request->Address(), Flag(cached_version));
  // A request can report success with progress below 1. The cached copies are dropped first, or
  // the retry could be served the same incomplete pack.
  if (progress() != 1) {
    Report("Not fully downloaded");
    Log("Bundle was loaded not fully: {}:{}/{}", bundle_url(), request->BytesReceived(), content_length);
    ClearAllCachedVersions();
    return Next::RetryNow;
  }
  if (!request->GetPack()) return Fail(fmt::format("Bundle is Null|Code:{}", request->Status()));

  if (!cached_version) {
    Report("Done");
    PathInfo::ClearOtherCachedVersions(bundle_url(), bundle_hash);
  }
  BreakLoad(request->GetPack());
  return Next::End;
}

// Errors

LoadAssetBundle::Next LoadAssetBundle::Fail(const std::string& text) {
  // With 3 attempts, a patient load counts down to 0 over three failures and ends on the fourth.
  // For any other, the second call below takes a further attempt: the first failure leaves 1, and
  // the second uses that up and ends the load, which makes two requests with one pause between
  // them. With 0 attempts the first failure ends either kind.
  if (IsBreakOnError(text)) return Next::End;
  const bool patient = allow_wait_connection && !IsEditorOrStandalone();
  return !patient && IsBreakOnError(last_error) ? Next::End : Next::RetryLater;
}

bool LoadAssetBundle::IsBreakOnError(std::string text) {
  if (text.empty()) text = "Skip on lost connection";
  Error("Load error: {}. URL: {}", text, bundle_url());
  // An error that repeats is reported once; the second call from `Fail` passes the stored text and
  // so adds no report.
  if (text != last_error) Report(text);
  if (attempts_left <= 0) {
    BreakLoad(nullptr);
    return true;
  }
  Log("Attempts left:{}", --attempts_left);
  last_error = std::move(text);
  return false;
}

std::optional<std::string> LoadAssetBundle::AlternativeAddress() const {
  const BundlesSettingsData* settings = BundlesManager::settings();
  if (!settings || settings->global_bundle_storage_alernativePath.empty()) return std::nullopt;
  return ReplaceAll(bundle_url(), QorSettings::settings().global_bundle_storage_path,
                    settings->global_bundle_storage_alernativePath);
}

void LoadAssetBundle::UseAlternativeServer() {
  *using_alternative_server = true;
  Error("Change server from: {} to: {}", QorSettings::settings().global_bundle_storage_path,
        BundlesManager::settings()->global_bundle_storage_alernativePath);
  Report("Change server");
}

// What the player is told

bool LoadAssetBundle::StillShowDialog() const {
  // The dialog is for a player held up by a scene change that waits for this pack.
  return loadMode == modeLoadForNextScene && SceneLoaderBase::IsLoadingLevel();
}

bool LoadAssetBundle::IsEditorOrStandalone() { return Utils::isEditor() || !engine::Device::Current().IsMobile(); }

void LoadAssetBundle::HandleNotReachableMessage() {
  if (!last_error.empty()) return;
  if (!SceneLoaderBase::IsLoadingLevel() || IsReachable()) {
    Close(network_panel);
  } else if (!network_panel) {
    network_panel = ShowNetworkNotice();
  }
}

void LoadAssetBundle::HandleWaitServerConnection(bool isShow) {
  if (!isShow) {
    Close(server_panel);
  } else if (!server_panel) {
    server_panel = ShowNetworkNotice();
  }
}

// The result

void LoadAssetBundle::BreakLoad(const Bundle& pack) {
  ServiceMessage::Hide(0);
  Close(network_panel);
  Deliver(pack);
}

void LoadAssetBundle::Deliver(const Bundle& pack) {
  // Set before the listeners run, so that one asking `IsSpent` from its callback sees the failure
  // and can turn to a `Renewed` load instead of this one.
  gave_up_ = !pack;
  if (!OnLoadDone) {
    Error(
        "Load '{}' bundle has no receiver for OnComplete callback. Is left in memory permanently. It is strongly "
        "recommended to manage the downloaded AssetBundles for free resources.",
        pack ? pack->Name() : "");
  }
  OnLoadDone.InvokeAndClear(pack);
}

}  // namespace Qor::AssetBundles
