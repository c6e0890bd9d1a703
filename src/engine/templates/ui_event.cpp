/*
 * Finds the component method that a template names for an event, and calls it when the event is
 * raised.
 */
#include "engine/templates/ui_event.h"

#include <fmt/core.h>

#include "engine/scene_object.h"
#include "engine/templates/component_type.h"

namespace dl {

BoundHandler BoundHandler::Resolve(const SceneObject& object, std::string_view call) {
  BoundHandler handler;
  const std::size_t open = call.find('(');
  const std::string_view name = call.substr(0, open);
  if (open != std::string_view::npos) {
    if (!call.ends_with(')')) throw Exception(fmt::format("\"{}\" lacks its \")\"", call));
    // For "ChooseWay(2)" `open` is 9 and the size 12, which leaves one character, "2". "Close()"
    // gives an empty argument, which still replaces the event's value, whereas "Close" lets the
    // value through.
    handler.argument = call.substr(open + 1, call.size() - open - 2);
  }
  // The walk goes from the object up through its parents, and the first match hides those further
  // up.
  for (const SceneObject* holder = &object; holder; holder = holder->Parent()) {
    for (const auto& component : holder->Components()) {
      const ComponentType* const type = ComponentType::Of(*component);
      if (const auto* const method = type ? type->FindMethod(name) : nullptr) {
        handler.target = *component;
        handler.method = method->call;
        return handler;
      }
    }
  }
  throw Exception(fmt::format("no component here or above has the handler \"{}\"", name));
}

void BoundHandler::operator()(std::string_view value) const {
  if (target) method(*target, argument ? *argument : value);
}

}  // namespace dl
