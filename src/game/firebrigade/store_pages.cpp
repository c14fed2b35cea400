/*
 * Opens store pages by package id, reading the record afresh for each request.
 */
#include "game/firebrigade/store_pages.h"

#include "engine/device/device.h"

namespace {

// Without a record both fields are empty, so nothing opens.
StorePages Load() { return engine::LoadRecord<StorePages>("StorePages").value_or(StorePages{}); }

}  // namespace

void StorePages::Describe(engine::Fields<StorePages>& fields) {
  fields.Add("own", &StorePages::own);
  fields.Add("others", &StorePages::others);
}

void StorePages::Open(std::string_view package) {
  if (!package.empty()) engine::Device::Current().OpenLink(fmt::format("market://details?id={}", package));
}

void StorePages::OpenOwn() { Open(Load().own); }

void StorePages::OpenOther(std::size_t index) {
  // An index past the end of the list is ignored.
  if (const StorePages pages = Load(); index < pages.others.size()) Open(pages.others[index]);
}
