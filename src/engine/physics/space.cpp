/*
 * Keeps the enabled colliders in order of their ids, links those that are not volumes to the
 * nearest body in or above their object, and reads from the project's settings which layers stay
 * apart. Add and Remove change the lists at once, but a member's body is worked out in FindBodies,
 * so an Audience holds whichever body that last found.
 */
#include "engine/physics/space.h"

#include "engine/core/run.h"

namespace engine {
namespace {

std::uint64_t IdOf(const Space::Member& member) { return member.collider->Id(); }

}  // namespace

Space::Space() {
  const Node* settings = Project().Find("physics");
  if (!settings) return;
  settings->AllowOnly({"gravity", "apart"});
  Reader reader;
  reader.ReadIfGiven(*settings, "gravity", gravity_);
  const Node* apart = settings->Find("apart");
  if (!apart) return;
  for (const Node& entry : apart->Entries()) {
    const auto layer = FindLayer(entry.Key());
    if (!layer) entry.Fail("unknown layer \"{}\"; name it under \"layers\"", entry.Key());
    const auto others = reader.Read<LayerMask>(entry);
    apart_[*layer] = apart_[*layer] | others;
    // LayersMeet looks in the row of its first collider alone, so each pair is entered both ways:
    // if layer 2 names 5, row 2 gains 5 and row 5 gains 2.
    for (int other = 0; other < kLayerCount; ++other) {
      if (others.Contains(other)) apart_[other] = apart_[other] | LayerMask::Only(*layer);
    }
  }
}

Space& Space::Current() {
  static PerRun<Space> space;
  return *space;
}

void Space::Add(Collider& collider) {
  members_.insert(std::ranges::lower_bound(members_, collider.Id(), {}, IdOf),
                  {&collider, dynamic_cast<VolumeCollider*>(&collider)});
}

void Space::Remove(const Collider& collider) {
  if (const Member* member = Find(collider)) members_.erase(members_.begin() + (member - members_.data()));
}

void Space::Add(Body& body) { bodies_[&body.GetObject()] = &body; }

void Space::Remove(const Body& body) { bodies_.erase(&body.GetObject()); }

const Space::Member* Space::Find(const Collider& collider) const {
  // Relies on Add inserting in id order. The search gives the first id that is not lower, so the
  // collider itself is compared too.
  const auto found = std::ranges::lower_bound(members_, collider.Id(), {}, IdOf);
  return found != members_.end() && found->collider == &collider ? &*found : nullptr;
}

void Space::FindBodies() {
  for (Member& member : members_) {
    Body* body = member.volume ? nullptr : BodyOf(member.collider->GetObject());
    // Zero is what a new member starts with, so a change of body puts it back to unchecked.
    if (body != member.body) member.checked_version = 0;
    member.body = body;
  }
}

Body* Space::BodyOf(const Object& object) const {
  if (bodies_.empty()) return nullptr;
  for (const Object* above = &object; above; above = above->Parent().Get()) {
    if (const auto found = bodies_.find(above); found != bodies_.end()) return found->second;
  }
  return nullptr;
}

Audience::Audience(const Space::Member& member) : collider(member.collider), objects{&collider->GetObject()} {
  // The second place stays empty when the body sits on the collider's own object; otherwise Tell
  // would call the same listeners twice.
  if (member.body && objects[0] != &member.body->GetObject()) objects[1] = &member.body->GetObject();
}

Audience Audience::Present(Among among) const {
  Audience present = *this;
  for (Ref<Object>& object : present.objects) {
    if (among == Among::Active && object && !object->IsActive()) object = nullptr;
  }
  return present;
}

}  // namespace engine
