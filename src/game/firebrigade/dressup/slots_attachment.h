#pragma once

#include <string>
#include <vector>

#include "engine/rig/rig.h"

/// What one slot of the character's rig shows. An empty attachment clears the slot.
struct SlotsAttachment {
  static void Describe(engine::Fields<SlotsAttachment>& fields) {
    fields.Required("m_Slot", &SlotsAttachment::m_Slot);
    fields.Add("m_Attachment", &SlotsAttachment::m_Attachment);
  }

  std::string m_Slot;
  std::string m_Attachment;
};

inline void Wear(engine::Rig& character, const std::vector<SlotsAttachment>& look) {
  for (const SlotsAttachment& part : look) character.SetAttachment(part.m_Slot, part.m_Attachment);
}
