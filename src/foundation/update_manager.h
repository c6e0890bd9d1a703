/// The list of objects that are ticked once a frame. Joining and leaving only take effect at the
/// end of a pass, so both are safe from inside a tick.
#pragma once

namespace dl {

/// A component that implements this overrides the engine's `Update` too. It must disable itself, or
/// it is ticked by the engine as well, on the list or not.
class IUpdatable {
 public:
  /// Leaves the list at once.
  virtual ~IUpdatable();
  virtual void Update() = 0;
};

namespace UpdateManager {

/// The object is first ticked in the pass after the next one to end. It is never listed twice.
void Add(IUpdatable& updatable);
/// Removals are applied before additions, so an object that asks for both stays listed.
void Remove(IUpdatable& updatable);

/// One pass. An exception ends it at once, and the requests wait for the next.
void Update();

}  // namespace UpdateManager
}  // namespace dl
