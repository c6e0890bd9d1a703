/// Something that is started, ticked until it says that it has finished, and then ended.
#pragma once

namespace dl {

class IProcess {
 public:
  virtual ~IProcess() = default;

  virtual void Start() = 0;
  virtual void Update(float deltaTime) = 0;
  virtual void End() = 0;
  virtual bool IsFinished() = 0;
};

}  // namespace dl
