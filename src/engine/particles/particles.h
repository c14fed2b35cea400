#pragma once

#include <array>
#include <vector>

#include "engine/core/chance.h"
#include "engine/render/renderer.h"
#include "engine/tween/curve.h"

namespace engine {

/// A number that each particle draws for itself. In files: `[low, high]`, or one number.
struct Between {
  constexpr Between(float value = 0) : low(value), high(value) {}
  constexpr Between(float low, float high) : low(low), high(high) {}

  float Draw(Dice& dice) const { return dice.Range(low, high); }

  float low, high;
};

template <>
struct Codec<Between> {
  static void Read(const Node& node, Between& between, Reader& reader);
};

/// Whether an order also goes to the emitters on the objects below.
enum class Reach { WithChildren, Alone };

/// Throws out small pictures that face the camera. The whole effect grows with its object's scale, and is thrown the
/// way its object is turned. Hiding or disabling it stops and clears it.
class Particles final : public Renderer {
 public:
  static void Describe(Fields<Particles>& fields);

  /// Starts from the beginning, unless it is a loop that is going already. Does nothing on a hidden object.
  void Play(Reach reach = Reach::WithChildren);
  /// Those in the air live out their time.
  void Stop(Reach reach = Reach::WithChildren);
  void Clear(Reach reach = Reach::WithChildren);

  /// It is emitting, or some of its own particles are left.
  bool IsPlaying() const { return playing_ || !particles_.empty(); }
  int Count() const { return static_cast<int>(particles_.size()); }

  void Draw(Painter& painter) const override;
  Box Bounds() const override;
  /// It is under an overlay canvas.
  bool IsOverlay() const override;

  /// The frame loop's call.
  static void AdvanceAll();

  float start_size = 1;  ///< times the picture's own; 0 or less shows nothing
  Color start_color;
  float rate = 0;  ///< particles a second
  /// A tap: while it is off, the effect plays on and lets nothing out.
  bool emitting = true;
  /// Plays when enabled, and destroys its object once it and its children are over.
  bool one_shot = false;

 private:
  struct Burst {
    static void Describe(Fields<Burst>& fields);

    float at = 0;
    int count = 1;
  };

  /// In the world, or for a `local` effect in its object's space.
  struct Particle {
    Vec3 position, velocity;
    Color color;
    float age, life;
    float size;
    float reach;  // what the effect's lengths are multiplied by
    float angle, spin;
    float tumble;
    float phase;  // of its swaying and tumbling, radians
    std::size_t picture;
  };

  /// Where the emitter stands, in the space of its particles.
  struct Nozzle {
    Matrix matrix{1};
    Vec3 travel;  // since the last frame
    Vec3 down{0, -1, 0};
    float scale = 1;
  };

  /// In the world.
  struct Look {
    Vec3 position;
    Vec2 right, up;
    Color color;
  };

  void OnLoaded() override;
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;

  template <class Order>
  void Give(Reach reach, Order order);
  void PlayAll() { Play(); }
  void StopAll() { Stop(); }
  void ClearAll() { Clear(); }

  void Advance();
  void FollowLeader();
  Nozzle PlaceNozzle();
  void Simulate(float seconds, const Nozzle& nozzle);
  void Emit(float seconds, const Nozzle& nozzle);
  Particle* Launch(const Nozzle& nozzle);
  Vec3 DrawDirection();
  void Fly(Particle& particle, float seconds, Vec3 down) const;

  float Growth() const;
  Matrix ParticlesToWorld() const;
  Look LookOf(const Particle& particle, const Matrix& to_world) const;
  std::array<Vertex, 4> QuadOf(const Particle& particle, const Matrix& to_world) const;

  // When
  bool autoplay_ = false;
  bool loop_ = false;
  bool prewarm_ = false;
  bool unscaled_ = false;
  float duration_ = 1;
  int burst_ = 0;
  std::vector<Burst> bursts_;
  Between life_ = 1;

  // Where and which way
  bool local_ = false;
  Vec2 area_;
  Between radius_;
  float direction_ = 90;
  float spread_ = 0;
  bool sphere_ = false;
  Between speed_;
  float gravity_ = 0;
  float drag_ = 0;
  float sway_ = 0;

  // How they look
  std::vector<Picture> pictures_;
  std::vector<Color> colors_;
  Between sizes_ = 1;
  Between angle_, spin_, tumble_;
  bool align_ = false;
  Curve size_over_life_{1};
  Curve alpha_over_life_{1};
  ColorCurve color_over_life_{kWhite};
  Ref<Particles> grows_with_;
  Ref<Particles> part_of_;

  std::vector<Particle> particles_;  // oldest first
  Dice dice_;
  bool playing_ = false;
  bool just_started_ = false;
  float time_ = 0;       // into its duration
  float owed_ = 0;       // the part of a particle that the rate has earned
  float fan_place_ = 0;  // of the last particle, 0 to 1
  Vec3 last_position_;
};

/// Copies an effect that does not loop to a point in the world and plays it; it destroys itself when it is over.
Ref<Particles> SpawnEffect(Ref<Object> effect, Vec3 position);

}  // namespace engine
