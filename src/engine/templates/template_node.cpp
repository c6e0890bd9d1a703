/*
 * Parses XML with pugixml and copies it into nodes that own their strings, so nothing refers to
 * the document once Parse returns. Convert visits an element before its children and these in
 * document order, which is what lets Places count forward only. Syntax errors and missing
 * attributes alike leave through Fail, with the place in front.
 */
#include "engine/templates/template_node.h"

#include <algorithm>

#include <fmt/core.h>
#include <pugixml.hpp>

namespace dl {
namespace {

/// Turns offsets into places. They are asked for in rising order, so each line is counted once.
class Places {
 public:
  Places(std::string_view xml, std::string_view path) : xml_(xml), path_(path) {}

  std::string At(std::ptrdiff_t offset) {
    // Held between what is counted and the end of the text, so an offset that lies further back
    // yields the current line instead of a backward range.
    const std::size_t end = std::clamp<std::ptrdiff_t>(offset, counted_, std::ssize(xml_));
    line_ += std::count(xml_.begin() + counted_, xml_.begin() + end, '\n');
    counted_ = static_cast<std::ptrdiff_t>(end);
    return fmt::format("{}.xml:{}", path_, line_);
  }

 private:
  std::string_view xml_;
  std::string_view path_;
  std::ptrdiff_t counted_ = 0;
  std::ptrdiff_t line_ = 1;
};

TemplateNode Convert(const pugi::xml_node& element, Places& places) {
  TemplateNode node{.tag = element.name(), .place = places.At(element.offset_debug())};
  // By default pugixml leaves out comments and text that is only white space, so indentation does
  // not end up here, but other text does.
  if (element.type() != pugi::node_element) node.Fail("text belongs in an attribute");
  for (const pugi::xml_attribute& attribute : element.attributes()) {
    node.attributes.push_back({attribute.name(), attribute.value()});
  }
  for (const pugi::xml_node& child : element) node.children.push_back(Convert(child, places));
  return node;
}

}  // namespace

TemplateNode TemplateNode::Parse(std::string_view xml, std::string_view path) {
  Places places(xml, path);
  pugi::xml_document document;
  if (const auto result = document.load_buffer(xml.data(), xml.size()); !result) {
    // A bare node serves just to carry the place of the error into Fail.
    TemplateNode{.place = places.At(result.offset)}.Fail(result.description());
  }
  return Convert(document.document_element(), places);
}

const std::string* TemplateNode::Find(std::string_view name) const {
  // Should a name occur twice, the first one counts. The pointer holds until the attributes are
  // changed.
  const auto found = std::ranges::find(attributes, name, &Attribute::name);
  return found == attributes.end() ? nullptr : &found->value;
}

const std::string& TemplateNode::Require(std::string_view name) const {
  const std::string* const value = Find(name);
  if (!value) Fail(fmt::format("<{}> needs the attribute \"{}\"", tag, name));
  return *value;
}

void TemplateNode::Fail(std::string_view why) const {
  throw TemplateException(fmt::format("{}: {}", place, why));
}

}  // namespace dl
