/*
 * Tracks which objects are alive in one shared table of slots. An object takes a slot and copies
 * its generation, and ending the life raises the number in the table, so older copies no longer
 * match even after the slot is reused.
 */
#include "engine/ref.h"

#include <vector>

#include "engine/exception.h"
#include "engine/immortal.h"

namespace dl {
namespace {

/// A life is alive while its slot still holds its generation. Slot 0 is nobody's.
struct LifeTable {
  std::vector<std::uint32_t> generations{1};
  std::vector<std::uint32_t> freeSlots;
};

}  // namespace

bool Life::IsAlive() const {
  return Immortal<LifeTable>().generations[slot_] == generation_;
}

Referable::Referable() {
  auto& [generations, freeSlots] = Immortal<LifeTable>();
  if (freeSlots.empty()) {
    life_.slot_ = static_cast<std::uint32_t>(generations.size());
    generations.push_back(1);
  } else {
    life_.slot_ = freeSlots.back();
    freeSlots.pop_back();
  }
  life_.generation_ = generations[life_.slot_];
}

void Referable::EndLife() {
  // The destructor calls this again after an early end, and a slot freed twice would go to two
  // objects.
  if (!life_.IsAlive()) return;
  auto& [generations, freeSlots] = Immortal<LifeTable>();
  ++generations[life_.slot_];
  freeSlots.push_back(life_.slot_);
}

void ThrowEmptyReference() {
  throw NullReferenceException("the object is missing or has been destroyed");
}

}  // namespace dl
