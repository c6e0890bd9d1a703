/// The attributes that every element of a template has: its name, its switch and its placement.
#pragma once

#include <string_view>

namespace dl {

class SceneObject;
struct TemplateNode;

bool IsObjectAttribute(std::string_view name);
void ApplyObjectAttributes(const TemplateNode& node, SceneObject& object);

}  // namespace dl
