/*
 * Counts overlapping guards by the use count of one shared token, to which the engine holds only a
 * weak pointer.
 */
#include "ui/scoped_block.h"

#include "ui/ui_engine.h"

namespace dl {

ScopedBlock::ScopedBlock() : hold_(UIEngine::Stuff().blockHold_.lock()) {
  UIEngine& engine = UIEngine::Stuff();
  if (!hold_) engine.blockHold_ = hold_ = std::make_shared<bool>();
  engine.OpenBlock();
}

ScopedBlock::~ScopedBlock() {
  UIEngine& engine = UIEngine::Stuff();
  const bool isLast = hold_.use_count() == 1;
  // After a CloseBlock the engine's pointer is empty or belongs to newer guards, so an older guard
  // leaves their blocker alone.
  if (isLast && engine.blockHold_.lock() == hold_) engine.CloseBlock();
}

}  // namespace dl
