// XML documents as plain trees.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct XmlElement {
  std::string name;
  std::map<std::string, std::string, std::less<>> attributes;
  std::string text;  // its own, without the white space around it
  std::vector<XmlElement> children;

  // Empty when there is no such attribute.
  std::string Attribute(std::string_view attribute) const;
  // The first of that name, or null.
  const XmlElement* Child(std::string_view child) const;
};

// The root element; nothing when the document is not well-formed.
std::optional<XmlElement> ParseXml(std::string_view document);

}  // namespace platform
