/// The named colours and styles of the resource "Theme.xml", which all templates share.
#pragma once

#include <optional>
#include <string_view>

#include "engine/color.h"

namespace dl {

struct TemplateNode;

namespace Theme {

std::optional<Color> FindColor(std::string_view name);
/// For code that colours things itself. Throws when the theme has no such colour.
Color GetColor(std::string_view name);

/// The `<Style>` element of that name, or null.
const TemplateNode* FindStyle(std::string_view name);

}  // namespace Theme
}  // namespace dl
