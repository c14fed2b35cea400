/*
 * Keeps the untyped map behind the header's templates, which wrap values on the way in and cast
 * them on the way out.
 */
#include "framework/core/buffer_manager.h"

#include <map>

#include "engine/core/run.h"

namespace Qor {
namespace {

engine::PerRun<std::map<BufferManager::Key, std::any>> buffer;

}  // namespace

void BufferManager::RemoveVar(const Key& key) { buffer->erase(key); }

void BufferManager::Store(const Key& key, std::any value) { buffer->insert_or_assign(key, std::move(value)); }

// The pointer leads into the map itself and dangles once RemoveVar erases that key.
const std::any* BufferManager::Find(const Key& key) {
  const auto found = buffer->find(key);
  return found == buffer->end() ? nullptr : &found->second;
}

}  // namespace Qor
