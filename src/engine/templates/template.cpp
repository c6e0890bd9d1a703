/*
 * Turns template XML into a tree with its styles and includes written out, and builds scene
 * objects from that tree on demand. Load answers from a cache by path and sends new files through
 * Parse, which does the expanding. Instantiate just reads the finished tree, which copies of a
 * Template share, so a template can be built many times without expanding it again.
 */
#include "engine/templates/template.h"

#include <map>

#include <fmt/core.h>

#include "engine/immortal.h"
#include "engine/resources.h"
#include "engine/strings.h"
#include "engine/templates/template_node.h"
#include "engine/templates/theme.h"
#include "engine/templates/tree_builder.h"

namespace dl {
namespace {

/// Deep enough for any real page, and the end of a style or template that includes itself.
constexpr int kMaxExpansionDepth = 64;

// Holds only templates that were found, so a missing file is looked for again at each Load.
// Included files are not entered here.
struct Loaded {
  std::map<std::string, Template, std::less<>> byPath;
};

/// Lays `over` on `base`: its attributes win, and its children come after those of `base`.
void Merge(TemplateNode& base, TemplateNode over) {
  // The old entries have to go first, because Find returns the first match and would otherwise
  // still see the value of `base`.
  std::erase_if(base.attributes, [&over](const auto& entry) { return over.Find(entry.name); });
  for (auto& attribute : over.attributes) base.attributes.push_back(std::move(attribute));
  for (auto& child : over.children) base.children.push_back(std::move(child));
}

/// The element with its styles and includes written out.
TemplateNode Expand(TemplateNode node, int depth) {
  // Children add a level as well as styles and includes. The root is level 0, level 64 is still
  // expanded and level 65 fails.
  if (depth > kMaxExpansionDepth) node.Fail("styles or includes are nested without end");
  TemplateNode result{.tag = node.tag, .place = node.place};
  const bool isInclude = node.tag == "Include";
  if (isInclude) {
    const std::string& path = node.Require("template");
    const auto xml = Resources::LoadFile(path + ".xml");
    if (!xml) node.Fail(fmt::format("there is no template \"{}\"", path));
    // The included root replaces the result, so the element takes that root's tag and place
    // instead of "Include".
    result = Expand(TemplateNode::Parse(*xml, path), depth + 1);
  }
  if (const std::string* const names = node.Find("style")) {
    // Of two styles that set the same attribute, the later one wins. Both yield to the element's
    // own attributes, which are merged last.
    for (const std::string_view name : Words(*names)) {
      const TemplateNode* const style = Theme::FindStyle(name);
      if (!style) node.Fail(fmt::format("the theme has no style \"{}\"", name));
      Merge(result, Expand(*style, depth + 1));
    }
  }
  // Must follow the loop above, whose names point into the text of the "style" attribute.
  std::erase_if(node.attributes, [isInclude](const auto& entry) {
    return entry.name == "style" || (isInclude && entry.name == "template");
  });
  // Only the element's own children are left to expand; those from styles and includes were done
  // by the calls above.
  for (TemplateNode& child : node.children) child = Expand(std::move(child), depth + 1);
  Merge(result, std::move(node));
  return result;
}

}  // namespace

Template Template::Load(std::string_view path) {
  auto& byPath = Immortal<Loaded>().byPath;
  if (const auto found = byPath.find(path); found != byPath.end()) return found->second;
  const auto xml = Resources::LoadFile(std::string(path) + ".xml");
  return xml ? byPath.emplace(path, Parse(*xml, path)).first->second : Template();
}

Template Template::Parse(std::string_view xml, std::string_view path) {
  Template result;
  // "Pages/LoginPage" gives "LoginPage". Without a slash, rfind returns npos, which wraps to 0
  // when 1 is added, and the whole path is the name.
  result.name_ = path.substr(path.rfind('/') + 1);
  result.root_ = std::make_shared<TemplateNode>(Expand(TemplateNode::Parse(xml, path), 0));
  return result;
}

SceneObject& Template::Instantiate(SceneObject* parent) const {
  if (!root_) throw NullReferenceException("there is no template to instantiate");
  return BuildTree(*root_, name_, parent);
}

}  // namespace dl
