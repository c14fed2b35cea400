#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "framework/scenes/loadable.h"
#include "framework/scenes/scene_offer.h"

namespace Qor {

/// Base of the loadables: a subclass gives `GetInstruction` and `progress`. Make it with `std::make_shared`; it keeps
/// itself alive while it is registered or running.
class LoadableObject : public ILoadable,
                       public ISceneOffer,
                       public engine::Tracked,
                       public std::enable_shared_from_this<LoadableObject> {
 public:
  class LoadableEnumerator;

  /// Has the next transition run it.
  LoadableObject& LoadForNextScene();
  LoadableObject& Preload() { return LoadForNextScene(); }
  LoadableObject& SetNecessaryAll() { return LoadForNextScene(); }
  /// Starts now, unless it has started before.
  LoadableObject& LoadAsync();
  /// The next transition waits for it; outside the start-up scene it also starts now.
  LoadableObject& LoadOnZeroScene();
  /// Has the first transition to one of these scenes run it. No names at all means every scene.
  LoadableObject& SetNecessaryFor(SceneNames scenes);
  LoadableObject& ClearNecessaryAll();

  /// The identifier is a well-formed https address.
  bool IsValidURL() const;
  /// Both in the unit that suits `total`: "1.5/3 Mb".
  static std::string BytesToString(std::int64_t current, std::int64_t total);

  std::string identifier() const final { return identifier_; }
  bool isDone() const final { return done_; }
  std::string GetProgressBytesString() const final;
  engine::Routine GetEnumerator() final;
  void Dispose() override { done_ = true; }

  bool IsEmpty() const override { return false; }
  bool IsValid() const override { return !done_ && dependent_scenes; }
  int priority() const override { return 40; }
  OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;
  SceneNames ScenesList() const override { return dependent_scenes.value_or(SceneNames{}); }
  std::string OfferScene() const override { return {}; }

 protected:
  enum LoadMode : std::uint8_t { modeNotLoad, modeLoadAsync, modeLoadForNextScene };

  /// Takes a resource path or a web address.
  explicit LoadableObject(std::string identifier) : identifier_(std::move(identifier)) {}

  /// The work. What it throws is logged, and ends only the routine that threw.
  virtual engine::Routine GetInstruction() = 0;

  void SetIdentifier(std::string identifier) { identifier_ = std::move(identifier); }
  void SetDone(bool done) { done_ = done; }

  LoadMode loadMode = modeNotLoad;
  /// The work has been started. Work that clears this ends without being done, and can be started again.
  bool loadPrepared = false;
  std::optional<SceneNames> dependent_scenes;
  /// Bytes to download; 0 when there is no size to report.
  std::int64_t content_length = 0;

 private:
  static engine::Routine DefaultLoader(std::shared_ptr<LoadableObject> self);
  static engine::Routine WaitUntilDone(std::shared_ptr<LoadableObject> self);

  std::string identifier_;
  bool done_ = false;
};

/// Any routine as a loadable. Its bar keeps cycling, since nobody knows how far it has come.
class LoadableObject::LoadableEnumerator final : public LoadableObject {
 public:
  LoadableEnumerator(std::string identifier, engine::Routine instruction)
      : LoadableObject(std::move(identifier)), instruction(std::move(instruction)) {}

  float progress() const override;

 private:
  engine::Routine GetInstruction() override { return instruction; }

  engine::Routine instruction;
};

}  // namespace Qor
