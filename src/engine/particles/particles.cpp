/*
 * Simulates emitters of flat particles and draws them as textured quads. Play starts an emitter,
 * and AdvanceAll then has it place its nozzle, move the particles it has, drop the expired and
 * emit new ones. Particles live either in the object's own space or in the world's, and this
 * decides where scale is applied: at launch for the world, when drawing for local ones. Draw and
 * Bounds build their corners through the same QuadOf, so they agree on where a particle is.
 */
#include "engine/particles/particles.h"

#include "engine/core/clock.h"
#include "engine/core/run.h"
#include "engine/render/roster.h"
#include "engine/scene/templates.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

/// Of one emitter, whatever its rate is set to.
constexpr std::size_t kMostParticles = 2000;
// Seconds for each step of a prewarm; a life of 2 takes about 40 of them.
constexpr float kPrewarmStep = 0.05f;
// One full swing takes about 1.4 seconds.
constexpr float kSwaysPerSecond = 0.7f;

PerRun<Roster<Particles>> awake_emitters;

/// Of the two axes in the plane, the longer; a scale of 0 in z is common and means nothing.
float ScaleOf(const Matrix& matrix) { return std::max(glm::length(Vec3(matrix[0])), glm::length(Vec3(matrix[1]))); }

}  // namespace

void Codec<Between>::Read(const Node& node, Between& between, Reader& reader) {
  const auto ends = reader.Read<Vec2>(node);
  between = {ends.x, ends.y};
}

void Particles::Burst::Describe(Fields<Burst>& fields) {
  fields.Add("at", &Burst::at);
  fields.Add("count", &Burst::count);
}

void Particles::Describe(Fields<Particles>& fields) {
  fields.Inherit<Renderer>();
  fields.WakeFirst();
  fields.Add("autoplay", &Particles::autoplay_);
  fields.Add("one_shot", &Particles::one_shot);
  fields.Add("loop", &Particles::loop_);
  fields.Add("prewarm", &Particles::prewarm_);
  fields.Add("unscaled", &Particles::unscaled_);
  fields.Add("duration", &Particles::duration_);
  fields.Add("emitting", &Particles::emitting);
  fields.Add("rate", &Particles::rate);
  fields.Add("burst", &Particles::burst_);
  fields.Add("bursts", &Particles::bursts_);
  fields.Add("life", &Particles::life_);

  fields.Add("local", &Particles::local_);
  fields.Add("area", &Particles::area_);
  fields.Add("radius", &Particles::radius_);
  fields.Add("direction", &Particles::direction_);
  fields.Add("spread", &Particles::spread_);
  fields.Add("sphere", &Particles::sphere_);
  fields.Add("speed", &Particles::speed_);
  fields.Add("gravity", &Particles::gravity_);
  fields.Add("drag", &Particles::drag_);
  fields.Add("sway", &Particles::sway_);

  fields.Required("pictures", &Particles::pictures_);
  fields.Add("start_size", &Particles::start_size);
  fields.Add("start_color", &Particles::start_color);
  fields.Add("sizes", &Particles::sizes_);
  fields.Add("colors", &Particles::colors_);
  fields.Add("angle", &Particles::angle_);
  fields.Add("spin", &Particles::spin_);
  fields.Add("tumble", &Particles::tumble_);
  fields.Add("align", &Particles::align_);
  fields.Add("size_over_life", &Particles::size_over_life_);
  fields.Add("alpha_over_life", &Particles::alpha_over_life_);
  fields.Add("color_over_life", &Particles::color_over_life_);
  fields.Add("grows_with", &Particles::grows_with_);
  fields.Add("part_of", &Particles::part_of_);

  fields.Operation("Play", &Particles::PlayAll);
  fields.Operation("Stop", &Particles::StopAll);
  fields.Operation("Clear", &Particles::ClearAll);
}

void Particles::OnLoaded() {
  if (pictures_.empty()) throw ContentError("an emitter needs at least one picture");
  // Both ends are tested, as nothing here puts them in order. LookOf divides by the life, so 0
  // must not get through, and the negated form refuses NaN as well.
  if (!(life_.low > 0 && life_.high > 0)) throw ContentError("an emitter's life must be above 0");
  // Every pass of a looping emitter's bursts that falls into a frame is played, and every particle of a burst tried.
  if (!(duration_ >= kShortestPass)) {
    throw ContentError("an emitter's duration must be at least a thousandth of a second");
  }
  const auto too_many = [](int count) { return count < 0 || static_cast<std::size_t>(count) > kMostParticles; };
  if (too_many(burst_) || std::ranges::any_of(bursts_, too_many, &Burst::count)) {
    throw ContentError(fmt::format("a burst must be of 0 to {} particles", kMostParticles));
  }
  // Emit wraps its time at the duration, so with a duration of 2 a burst at 1.9 is accepted, while
  // one at 2 would already belong to the next pass.
  if (std::ranges::any_of(bursts_, [&](const Burst& burst) { return burst.at < 0 || burst.at >= duration_; })) {
    throw ContentError("a burst must lie within the duration");
  }
}

// Each emitter rolls its own dice, so the number of its particles does not shift what others draw
// from the shared ones. The random start keeps emitters from filling their fans in step.
void Particles::OnWake() {
  dice_ = Dice(chance::TheDice().Bits());
  fan_place_ = dice_.Value();
  awake_emitters->Add(this);
}

void Particles::OnEnable() {
  if (autoplay_ || one_shot) Play();
}

void Particles::OnDisable() {
  Stop(Reach::Alone);
  Clear(Reach::Alone);
}

// Alone reaches this emitter even if its object is inactive, while the search covers active
// objects only. Orders that mind the difference must check for themselves, as Play does.
template <class Order>
void Particles::Give(Reach reach, Order order) {
  if (reach == Reach::Alone) return order(*this);
  GetObject().Search(Among::Active, [&](const Object& object) {
    if (const auto emitter = object.Get<Particles>()) order(*emitter);
    return false;
  });
}

// A looping emitter that is already playing is left as it is, while any other starts again from 0
// and keeps the particles in flight.
void Particles::Play(Reach reach) {
  Give(reach, [](Particles& emitter) {
    if (!emitter.IsEnabled() || !emitter.GetObject().IsActive() || (emitter.playing_ && emitter.loop_)) return;
    emitter.playing_ = emitter.just_started_ = true;
    emitter.time_ = emitter.owed_ = 0;
    // Only an estimate, to spare the list from growing in flight: a rate of 20, a life of up to
    // 1.5 and a burst of 5 reserve room for 41.
    const float at_once = emitter.rate * emitter.life_.high + static_cast<float>(2 * emitter.burst_ + 1);
    emitter.particles_.reserve(static_cast<std::size_t>(Clamp(at_once, 0, kMostParticles)));
  });
}

// Ends the emission only; Simulate still moves and ages the particles that are out.
void Particles::Stop(Reach reach) {
  Give(reach, [](Particles& emitter) { emitter.playing_ = false; });
}

void Particles::Clear(Reach reach) {
  Give(reach, [](Particles& emitter) { emitter.particles_.clear(); });
}

void Particles::AdvanceAll() {
  for (const Ref<Particles>& emitter : awake_emitters->Living()) {
    if (emitter->IsRunning()) emitter->Advance();
  }
}

void Particles::Advance() {
  if (IsPlaying()) {
    // Comes first, since following also sets `unscaled_`, which picks the clock below.
    if (part_of_) FollowLeader();
    // Must come before `just_started_` is cleared, because the nozzle uses it to ignore a stale
    // position.
    const Nozzle nozzle = PlaceNozzle();
    if (std::exchange(just_started_, false) && prewarm_) {
      // Runs through the longest life in small steps, so the first frame looks as if the emitter
      // had long been playing.
      for (float warmed = 0; warmed < life_.high; warmed += kPrewarmStep) Simulate(kPrewarmStep, nozzle);
    }
    // A paused clock simulates nothing, which also keeps Emit from dividing by a frame of 0
    // seconds.
    if (const float seconds = unscaled_ ? clock::RealDelta() : clock::Delta(); seconds > 0) Simulate(seconds, nozzle);
  } else if (one_shot) {
    // The object goes only when the emitters found with it have finished too, so a short one does
    // not cut off a longer one.
    bool over = true;
    Give(Reach::WithChildren, [&](const Particles& emitter) { over &= !emitter.IsPlaying(); });
    if (over) GetObject().Destroy();
  }
}

// Repeated in every step that plays, so later changes to the leader carry over.
void Particles::FollowLeader() {
  sorting_layer = part_of_->sorting_layer;
  order = part_of_->order;
  masked = part_of_->masked;
  unscaled_ = part_of_->unscaled_;
  emitting = part_of_->emitting;
  GetObject().SetLayer(part_of_->GetObject().Layer());
}

Particles::Nozzle Particles::PlaceNozzle() {
  const Object& object = GetObject();
  // Gravity must pull towards the world's bottom even when the object is turned, so world down is
  // brought into its space. Normalizing takes the object's scale out again.
  if (local_) return {.down = Normalized(object.ToLocal(object.Position() + Vec3{0, -1, 0}))};
  const Vec3 travel = just_started_ ? Vec3{} : object.Position() - last_position_;
  last_position_ = object.Position();
  // Growing through a mat3 scales the axes but leaves w at 1; scaling the whole matrix would
  // cancel out.
  const Matrix matrix = object.WorldMatrix() * Matrix(glm::mat3(Growth()));
  return {.matrix = matrix, .travel = travel, .scale = ScaleOf(matrix)};
}

void Particles::Simulate(float seconds, const Nozzle& nozzle) {
  // The old ones fly before Emit adds new ones, which get their own part of the frame there and
  // would otherwise move twice.
  for (Particle& particle : particles_) Fly(particle, seconds, nozzle.down);
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
  if (playing_) Emit(seconds, nozzle);
}

void Particles::Emit(float seconds, const Nozzle& nozzle) {
  // Each is launched at its own moment within the frame, so that a fast or swung jet does not come out in clumps.
  const auto launch = [&](float age) {
    Particle* particle = Launch(nozzle);
    if (!particle) return;
    // Puts the particle back to where the nozzle was at its launch: with a travel of 10 in a frame
    // of 0.02 seconds, an age of 0.005 puts it 2.5 back.
    particle->position -= nozzle.travel * (age / seconds);
    Fly(*particle, age, nozzle.down);
  };

  const float end = time_ + seconds;
  const float span = loop_ ? seconds : std::min(seconds, duration_ - time_);
  owed_ += Clamp(rate * span, 0, kMostParticles);
  // At a rate of 100, a frame of 0.025 seconds owes 2.5: two are launched, aged 0.015 and 0.005,
  // and 0.5 is carried over. The debt also falls when Launch refuses, so nothing piles up while
  // `emitting` is off.
  for (; owed_ >= 1; --owed_) launch(rate > 0 ? std::min((owed_ - 1) / rate, seconds) : 0);

  const auto fire = [&](const Burst& burst) {
    // Plays what lies from time_ up to but not including `end`. With a loop of 1 second, a time_
    // of 0.9 and an end of 1.05, a burst at 0 is skipped at 0 and fired at 1, aged 0.05.
    for (float at = burst.at; at < end; at += duration_) {
      for (int i = 0; at >= time_ && i < burst.count; ++i) launch(end - at);
      if (!loop_) break;
    }
  };
  fire({0, burst_});
  std::ranges::for_each(bursts_, fire);

  time_ = std::fmod(end, duration_);
  // Without a rate or timed bursts, a non-looping emitter has given all it has in its first frame
  // and stops at once.
  const bool more_to_come = rate > 0 || !bursts_.empty();
  playing_ = loop_ || (end < duration_ && more_to_come);
}

// Null when emission is off or the list is full. The pointer holds only until the next launch,
// which may move the list. Braced values are evaluated in order, so moving a line that draws from
// the dice changes every later draw.
Particles::Particle* Particles::Launch(const Nozzle& nozzle) {
  if (!emitting || particles_.size() == kMostParticles) return nullptr;
  const auto any = [&](const auto& list) {
    return static_cast<std::size_t>(dice_.Range(0, static_cast<int>(list.size())));
  };
  const Vec3 direction = DrawDirection();
  const Vec2 in_area = area_ * Vec2{dice_.Range(-0.5f, 0.5f), dice_.Range(-0.5f, 0.5f)};
  return &particles_.emplace_back(Particle{
      .position = Vec3(nozzle.matrix * Vec4(Vec3(in_area, 0) + direction * radius_.Draw(dice_), 1)),
      .velocity = Vec3(nozzle.matrix * Vec4(direction * speed_.Draw(dice_), 0)),
      .color = colors_.empty() ? start_color : start_color * colors_[any(colors_)],
      .age = 0,
      .life = life_.Draw(dice_),
      .size = (grows_with_ ? 1 : std::max(start_size, 0.f)) * sizes_.Draw(dice_) * nozzle.scale,
      .reach = nozzle.scale,
      .angle = angle_.Draw(dice_),
      .spin = spin_.Draw(dice_),
      .tumble = tumble_.Draw(dice_),
      .phase = dice_.Range(0.f, 2 * kPi),
      .picture = any(pictures_),
  });
}

Vec3 Particles::DrawDirection() {
  // Steps of about the golden ratio fill the fan evenly, where plain chance would leave clumps and gaps.
  fan_place_ = Wrap(fan_place_ + std::numbers::phi_v<float> + dice_.Range(-0.02f, 0.02f), 1);
  // With a direction of 90 and a spread of 40, a place of 0.25 gives 80 degrees.
  if (!sphere_) return {DirectionOf(direction_ + spread_ * (fan_place_ - 0.5f)), 0};
  // An even draw of z covers a sphere evenly, without crowding at the poles. The root keeps the
  // length at 1: a z of 0.6 leaves 0.8 for the plane.
  const float z = dice_.Range(-1.f, 1.f);
  return {DirectionOf(360 * fan_place_) * std::sqrt(1 - z * z), z};
}

void Particles::Fly(Particle& particle, float seconds, Vec3 down) const {
  const Vec3 before = particle.velocity;
  particle.velocity = (before + down * (gravity_ * particle.reach * seconds)) / (1 + drag_ * seconds);
  particle.position += (before + particle.velocity) * (seconds / 2);
  particle.age += seconds;
}

float Particles::Growth() const { return grows_with_ ? std::max(grows_with_->start_size, 0.f) : 1; }

// World particles had the object's matrix applied at launch, so they stay behind when it moves.
// Local ones get it anew for each drawing and move along.
Matrix Particles::ParticlesToWorld() const {
  return local_ ? GetObject().WorldMatrix() * Matrix(glm::mat3(Growth())) : Matrix{1};
}

Particles::Look Particles::LookOf(const Particle& particle, const Matrix& to_world) const {
  const float progress = particle.age / particle.life;
  Vec3 position = particle.position;
  if (sway_ != 0) {
    // Subtracting the sine of the phase makes the swing start at 0, so a particle appears where it
    // was launched.
    const float swing = std::sin(particle.phase + particle.age * kSwaysPerSecond * 2 * kPi) - std::sin(particle.phase);
    position.x += sway_ * particle.reach * swing;
  }

  // Turns the picture's upper side along the flight: a particle moving straight up, at 90 degrees,
  // is not turned at all.
  const float heading = align_ ? AngleOf(Vec2(to_world * Vec4(particle.velocity, 0))) - 90 : 0;
  // World particles already carry the scale from their launch, so multiplying it in again would
  // count it twice.
  const float size = particle.size * size_over_life_.At(progress) * (local_ ? ScaleOf(to_world) : 1);
  const Vec2 right = DirectionOf(heading + particle.angle + particle.spin * particle.age) * size;
  // Shrinking and mirroring the up axis by a cosine makes a flat picture seem to turn over.
  const float flip = particle.tumble == 0 ? 1 : std::cos(particle.phase + glm::radians(particle.tumble * particle.age));

  Color color = particle.color * color_over_life_.At(progress);
  color.a *= Clamp01(alpha_over_life_.At(progress));
  return {Vec3(to_world * Vec4(position, 1)), right, Vec2{-right.y, right.x} * flip, color};
}

std::array<Vertex, 4> Particles::QuadOf(const Particle& particle, const Matrix& to_world) const {
  const Look look = LookOf(particle, to_world);
  const Box& box = pictures_[particle.picture].Bounds();
  const auto corner = [&](Vec2 uv) {
    // uv serves as texture coordinate and as place within the picture's bounds: in a box from -1
    // to 1, (1, 0) is the point (1, -1).
    const Vec2 point = box.min + box.Size() * uv;
    return Vertex{look.position + Vec3(look.right * point.x + look.up * point.y, 0), uv, look.color};
  };
  return {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})};
}

void Particles::Draw(Painter& painter) const {
  if (particles_.empty()) return;
  const Matrix to_world = ParticlesToWorld();
  // The corners are in world space already, so the painter must not move them again.
  painter.SetTransform(Matrix{1});
  for (const Particle& particle : particles_) painter.DrawQuad(pictures_[particle.picture], QuadOf(particle, to_world));
}

Box Particles::Bounds() const {
  if (particles_.empty()) return Renderer::Bounds();
  const Matrix to_world = ParticlesToWorld();
  // Starts inside out so that the first corner sets both ends. An empty list would leave it that
  // way, hence the early return.
  Box box{Vec2{std::numeric_limits<float>::max()}, Vec2{std::numeric_limits<float>::lowest()}};
  for (const Particle& particle : particles_) {
    for (const Vertex& corner : QuadOf(particle, to_world)) {
      box = {glm::min(box.min, Vec2(corner.position)), glm::max(box.max, Vec2(corner.position))};
    }
  }
  return box;
}

bool Particles::IsOverlay() const {
  const Ref<ui::Canvas> canvas = ui::Canvas::Of(GetObject());
  return canvas && canvas->IsOverlay();
}

// The effect's top object must carry an emitter, as the result is used unchecked. Being one-shot,
// the object destroys itself when it has finished, so the reference should not be counted on for
// longer; a looping effect stays until it is stopped.
Ref<Particles> SpawnEffect(Ref<Object> effect, Vec3 position) {
  const Ref<Particles> emitter = Instantiate(effect, position)->Get<Particles>();
  emitter->one_shot = true;
  emitter->Play();
  return emitter;
}

}  // namespace engine
