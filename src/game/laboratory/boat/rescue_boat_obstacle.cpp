/*
 * Carries whatever drifts in the boat's way from its placing on a lane to its rescue or removal.
 * `Init` readies an object for its lane; after that the boat either strikes it through `Hit` or
 * throws it off the hook through `Jump`. Struck driftwood just disappears. A swimmer slides off
 * along the line of the blow, or passes through `Jump`, `Land` and `SitDown` into the boat.
 * `m_IsHitted` is set at the start of either course, so that one swimmer does not go through both.
 */
#include "game/laboratory/boat/rescue_boat_obstacle.h"

#include "engine/tween/placement.h"
#include "game/kit/extensions.h"
#include "game/kit/transform_sorting.h"
#include "game/laboratory/boat/fly_towards.h"
#include "game/laboratory/boat/rescue_boat_controller.h"
#include "game/laboratory/boat/rescue_boat_player.h"

using namespace engine;

namespace {

/// How a swimmer that the hull has struck leaves the picture. The speeds are in units a second.
struct Knock {
  float height, speed;
  float scale, scale_speed;
};

constexpr Knock kIntoTheDistance{RescueBoatObstacle::HIT_TOP_POSITION_Y, 2.5f, 0, 0.7f};
constexpr Knock kTowardsTheViewer{RescueBoatObstacle::HIT_BOTTOM_POSITION_Y, 3.5f, 1.5f, 1.5f};
constexpr float kFurthestKnock = 5;

constexpr float kThrowSeconds = 0.5f;
constexpr float kThrowShare = 0.25f;  // of the way to the boat
constexpr float kThrowHeight = 1, kThrowHeightPerLine = 0.3f;

constexpr int kSeats = 4;
constexpr Vec2 kAboveTheSeat{0, 1.5f};
constexpr float kLandingSpeed = 5;
constexpr float kSecondsWithoutSeat = 0.5f;

}  // namespace

void RescueBoatObstacle::Describe(Fields<RescueBoatObstacle>& fields) {
  fields.Add("isThrowable", &RescueBoatObstacle::isThrowable);
}

// Also undoes what an earlier use left behind: a rescued swimmer ends as a child of the boat with
// `m_IsHitted` set, and could then be neither struck nor lifted.
void RescueBoatObstacle::Init(int line) {
  m_Line = line;
  m_IsEnabled = true;
  m_IsHitted = false;
  GetObject().SetParent({});
  TransformSorting::SetSortingValueWithRandomOffset(GetObject(), RescueBoatController::kSortingValuesPerLine * line);
}

void RescueBoatObstacle::Hit(Vec3, int, Vec2) { GetObject().SetActive(false); }

// From (0, -2) through (1, -1) to `yValue` 0.9, `aside` is 2.9 * 1 / 1, so x is 2.9. Through (2,
// -1) it would be 5.8, which a range of 5 cuts to 5. The points must differ in height, because
// `way.y` is the divisor.
Vec2 RescueBoatObstacle::GetAnglePosition(Vec2 firstPosition, Vec2 secondPosition, float yValue, float rangeValue) {
  const Vec2 way = secondPosition - firstPosition;
  const float aside = (yValue - firstPosition.y) * way.x / way.y;
  return {firstPosition.x + (rangeValue == 0 ? aside : Clamp(aside, -rangeValue, rangeValue)), yValue};
}

void RescueBoatObstacleCharacter::Describe(Fields<RescueBoatObstacleCharacter>& fields) {
  using Self = RescueBoatObstacleCharacter;
  fields.Inherit<RescueBoatObstacle>();
  fields.Required("m_IdleAnimations", &Self::m_IdleAnimations);
  fields.Required("m_JumpAnimation", &Self::m_JumpAnimation);
  fields.Add("m_JumpEndAnimation", &Self::m_JumpEndAnimation);
  fields.Required("m_IdleAnimation", &Self::m_IdleAnimation);
  fields.Required("m_LifebuoySlotFront", &Self::m_LifebuoySlotFront);
  fields.Required("m_LifebuoySlotBack", &Self::m_LifebuoySlotBack);
}

void RescueBoatObstacleCharacter::Init(int line) {
  RescueBoatObstacle::Init(line);
  GetObject().SetAngle(0);
  Extensions::SetRandomSkin(*m_Animation);
  m_Animation->Play(Extensions::GetRandomValue(m_IdleAnimations), Rig::kLoop);
  m_CurrentAttachment = chance::Value() >= 0.5f ? "kryg" : "kachka";
  m_Animation->SetAttachment(m_LifebuoySlotBack, m_CurrentAttachment);
  m_Animation->SetAttachment(m_LifebuoySlotFront, m_CurrentAttachment);
}

void RescueBoatObstacleCharacter::Hit(Vec3 playerPosition, int, Vec2 diffValue) {
  m_IsHitted = true;
  // Level with the boat there is no up or down to be knocked to, and `GetAnglePosition` would
  // divide by zero. The swimmer is marked as hit but stays where it is.
  if (diffValue.y == 0) return;
  const Knock& knock = diffValue.y < 0 ? kIntoTheDistance : kTowardsTheViewer;
  const Vec2 goal = GetAnglePosition(Vec2(playerPosition), GetObject().XY(), knock.height, kFurthestKnock);
  const Tween resizing = tween::ScaleTo(this, knock.scale, knock.scale_speed).BySpeed();
  tween::MoveXYTo(this, goal, knock.speed).BySpeed().OnComplete(this, [this, resizing] {
    resizing.Kill();  // the pool may hand it out again at once
    GetObject().SetActive(false);
  });
}

bool RescueBoatObstacleCharacter::Jump(Ref<Object> boatTransform) {
  m_IsHitted = true;
  RescueBoatPlayer::SetIsSwipe(true);
  m_Animation->Play(m_JumpAnimation, Rig::kLoop);

  const Vec2 from = GetObject().XY();
  const float back = kThrowShare * glm::distance(from, boatTransform->XY()) * GetObject().LocalScale().x;
  tween::MoveXTo(this, from.x - back, kThrowSeconds);
  tween::MoveYTo(this, from.y + kThrowHeight + kThrowHeightPerLine * static_cast<float>(m_Line), kThrowSeconds)
      .OnUpdate(this, [this] { TransformSorting::SetSortingValue(GetObject()); })
      .OnComplete(this, [this, boatTransform] {
        RescueBoatPlayer::SetIsSwipe(false);
        Start(Land(boatTransform));
      });
  return true;
}

Routine RescueBoatObstacleCharacter::Land(Ref<Object> boatTransform) {
  using Boat = RescueBoatPlayer;
  const int seat = Boat::savedCharacters();
  const bool has_seat = seat < kSeats;
  // Seats 0 to 3 lie at x 0.4, 0.2, 0 and -0.2 from the boat. Later swimmers land at its middle
  // and vanish half a second after sitting down.
  const Vec2 offset{has_seat ? Boat::BOAT_DEFAULT_POSITION - Boat::BOAT_OFFSET_POSITION * static_cast<float>(seat) : 0,
                    0};

  // The goal is worked out anew on each frame, so the flight follows a boat that changes lane
  // meanwhile.
  while (!Deepmora::FlyTowards(GetObject(), Vec3(boatTransform->XY() + offset + kAboveTheSeat, 0), kLandingSpeed)) {
    co_await NextFrame{};
  }
  SitDown(boatTransform, offset);
  if (has_seat) co_return;
  co_await Seconds{kSecondsWithoutSeat};
  GetObject().SetActive(false);
}

void RescueBoatObstacleCharacter::SitDown(Ref<Object> boatTransform, Vec2 offset) {
  RescueBoatController::PlaySplash();
  m_Animation->Play(m_IdleAnimation, Rig::kLoop);
  Object& swimmer = GetObject();
  // Once it is a child of the boat, the swimmer keeps its seat through later changes of lane.
  swimmer.SetParent(boatTransform);
  swimmer.SetAngle(0);
  swimmer.SetPosition(Vec3(boatTransform->XY() + offset, 0));
  swimmer.SetLocalScale(1);
  TransformSorting::SetLocalSortingValue(swimmer, 1);
}
