/*
 * Reads Theme.xml into maps of colours and styles, and answers lookups by name from them. Entries
 * does the reading and checking in its constructor, and the lookup functions share the one
 * instance that Immortal keeps.
 */
#include "engine/templates/theme.h"

#include <map>
#include <string>

#include "engine/immortal.h"
#include "engine/resources.h"
#include "engine/templates/template_node.h"
#include "engine/templates/values.h"

namespace dl::Theme {
namespace {

struct Entries {
  Entries() {
    const auto xml = Resources::LoadFile("Theme.xml");
    // Without the file the theme is empty, and each lookup by name finds nothing.
    if (!xml) return;
    for (TemplateNode& node : TemplateNode::Parse(*xml, "Theme").children) {
      const std::string name = node.Require("name");
      if (node.tag == "Color") {
        const std::string& value = node.Require("value");
        // Text without the '#' does not reach FromHex and fails in the same way as bad digits.
        const auto color = value.starts_with('#') ? Color::FromHex(value.substr(1)) : std::nullopt;
        if (!color) node.Fail("a theme's colour is written #RRGGBB or #RRGGBBAA");
        // A repeated name is an error rather than an override. Colours and styles have separate
        // maps, so one of each may share a name.
        if (!colors.emplace(name, *color).second) node.Fail("a second colour " + name);
      } else if (node.tag == "Style") {
        // Left in, the style's name would be merged into the elements that use it and become the
        // name of their objects. `name` is a copy, so it outlives this.
        std::erase_if(node.attributes, [](const auto& entry) { return entry.name == "name"; });
        if (!styles.emplace(name, node).second) node.Fail("a second style " + name);
      } else {
        node.Fail("a theme holds only <Color> and <Style>");
      }
    }
  }

  std::map<std::string, Color, std::less<>> colors;
  std::map<std::string, TemplateNode, std::less<>> styles;
};

}  // namespace

std::optional<Color> FindColor(std::string_view name) {
  const auto& colors = Immortal<Entries>().colors;
  const auto found = colors.find(name);
  return found == colors.end() ? std::nullopt : std::optional(found->second);
}

Color GetColor(std::string_view name) {
  const auto color = FindColor(name);
  if (!color) ThrowBadValue(name, "a colour of the theme");
  return *color;
}

// The style is returned as written, with any styles it names itself still to be expanded by the
// caller.
const TemplateNode* FindStyle(std::string_view name) {
  const auto& styles = Immortal<Entries>().styles;
  const auto found = styles.find(name);
  return found == styles.end() ? nullptr : &found->second;
}

}  // namespace dl::Theme
