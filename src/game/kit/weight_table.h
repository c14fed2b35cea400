#pragma once

#include <vector>

#include "engine/content/fields.h"
#include "engine/core/chance.h"

/// In files: `{m_Value: Rock, m_Weight: 3}`.
template <class T>
class WeightObject {
 public:
  using WeightRecord = WeightObject;

  virtual ~WeightObject() = default;

  static void Describe(engine::Fields<WeightObject>& fields) {
    fields.Add("m_Value", &WeightObject::m_Value);
    fields.Add("m_Weight", &WeightObject::m_Weight);
  }

  virtual void Init() {}

  const T& value() const { return m_Value; }
  float weight() const { return m_Weight; }

 protected:
  T m_Value{};
  float m_Weight = 0;
};

/// A random choice in which each entry's chance is its weight. In files: `{m_WeightObjects: [...]}`.
template <class T, std::derived_from<WeightObject<T>> W = WeightObject<T>>
class WeightTable {
 public:
  using WeightRecord = WeightTable;

  virtual ~WeightTable() = default;

  static void Describe(engine::Fields<WeightTable>& fields) {
    fields.Add("m_WeightObjects", &WeightTable::m_WeightObjects);
  }

  virtual void Init() {
    for (W& entry : m_WeightObjects) entry.Init();
  }

  const std::vector<W>& weightObjects() const { return m_WeightObjects; }

  /// Null when nothing has weight, and on the rare draw of the very top.
  const W* GetObject() const {
    float total = 0;
    for (const W& entry : m_WeightObjects) total += entry.weight();
    const float drawn = engine::chance::Range(0.f, total);

    double sum = 0;
    for (const W& entry : m_WeightObjects) {
      sum += entry.weight();
      if (sum > drawn) return &entry;
    }
    return nullptr;
  }

  T GetValue() const {
    const W* entry = GetObject();
    return entry ? entry->value() : T{};
  }

 protected:
  std::vector<W> m_WeightObjects;
};

/// A subclass of either with no `Describe` of its own is written like its base.
template <class T>
concept PlainWeightSubclass = std::derived_from<T, typename T::WeightRecord> && !requires(engine::Fields<T> & fields) {
  T::Describe(fields);
};

template <PlainWeightSubclass T>
struct engine::Codec<T> : engine::Codec<typename T::WeightRecord> {};
