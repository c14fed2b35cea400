/*
 * Holds an id and five part pictures, which are filled in through Describe and can be read but not
 * changed from outside.
 */
#pragma once

#include <string>

#include "engine/render/picture.h"
#include "engine/scene/component.h"

/// The pictures of the spare body parts that fit one car.
/// No shipped scene places it.
class KitDetails final : public engine::Component {
 public:
  static void Describe(engine::Fields<KitDetails>& fields) {
    fields.Add("kitId", &KitDetails::kitId);
    fields.Add("trunk", &KitDetails::trunk);
    fields.Add("hood", &KitDetails::hood);
    fields.Add("roof", &KitDetails::roof);
    fields.Add("door", &KitDetails::door);
    fields.Add("bottom", &KitDetails::bottom);
  }

  const std::string& KitId() const { return kitId; }
  // This and the other getters return references into the component, so they last no longer than
  // it does; copy a picture to keep it beyond that.
  const engine::Picture& Trunk() const { return trunk; }
  const engine::Picture& Hood() const { return hood; }
  const engine::Picture& Roof() const { return roof; }
  const engine::Picture& Door() const { return door; }
  const engine::Picture& Bottom() const { return bottom; }

 private:
  std::string kitId;
  engine::Picture trunk, hood, roof, door, bottom;
};
