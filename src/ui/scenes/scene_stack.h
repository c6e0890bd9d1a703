/// The scenes that `SceneBackTask` can return to. Nothing pushes any.
#pragma once

#include <any>
#include <optional>
#include <string>
#include <vector>

namespace dl {

struct SceneData {
  std::string name;
  std::any info;  ///< The caller's own.
};

class SceneStack {
 public:
  static SceneStack& Ins();
  static const std::string& currentScenePath();

  void Push(SceneData scene);
  std::optional<SceneData> Pop();

 private:
  std::vector<SceneData> m_Stack_;
};

}  // namespace dl
