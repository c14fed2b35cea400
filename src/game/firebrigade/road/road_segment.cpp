/*
 * Ties obstacles to a stretch of road: added objects become children of the segment, so they
 * scroll with it until Release destroys them.
 */
#include "game/firebrigade/road/road_segment.h"

using namespace engine;

void Obstacle::Describe(Fields<Obstacle>& fields) {
  fields.Required("type", &Obstacle::type);
  fields.Add("horisontal", &Obstacle::horisontal);
  fields.Required("componentSR", &Obstacle::componentSR);
}

void Obstacle::numSort(int order) {
  if (!horisontal) componentSR->order = order;
}

void RoadSegment::AddObstacles(Ref<Object> obst, float x, float y, int line) {
  obst->SetParent(&GetObject());
  obst->SetLocalPosition({x, y, 0});
  obstacles.push_back(obst);
  obst->Get<Obstacle>()->numSort(OrderOfLane(line));
}

void RoadSegment::Release() {
  for (const Ref<Object>& obstacle : obstacles) {
    // Taken objects leave dead references in the list, which are skipped.
    if (obstacle) obstacle->Destroy();
  }
  obstacles.clear();
}
