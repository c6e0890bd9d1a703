/// An XML element that remembers where it was written, for templates and the files beside them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/templates/template.h"

namespace dl {

struct TemplateNode {
  struct Attribute {
    std::string name;
    std::string value;
  };

  /// The document's root element. `path` names it in messages.
  static TemplateNode Parse(std::string_view xml, std::string_view path);

  /// An attribute's value, or null.
  const std::string* Find(std::string_view name) const;
  /// The value of an attribute that must be there.
  const std::string& Require(std::string_view name) const;

  /// Throws `TemplateException` with this element's file and line.
  [[noreturn]] void Fail(std::string_view why) const;
  /// Runs `step`, and gives a failure that has no file and line yet this element's.
  template <class Step>
  void Blame(Step step) const {
    try {
      step();
    } catch (const TemplateException&) {
      throw;
    } catch (const Exception& failure) {
      Fail(failure.what());
    }
  }

  std::string tag;
  std::vector<Attribute> attributes;
  std::vector<TemplateNode> children;
  std::string place;  ///< "Pages/LoginPage.xml:12"
};

}  // namespace dl
