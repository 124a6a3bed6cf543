/*
 * Has pugixml parse the document, then copies the tree into XmlElements that own their strings, so
 * the parser's memory can go when ParseXml returns. A refusal at any depth travels up through Copy
 * as nullopt and discards the whole tree.
 */
#include "platform/storage/Xml.h"

#include <algorithm>
#include <pugixml.hpp>

namespace platform {
namespace {

constexpr int kDeepest = 64;

std::optional<XmlElement> Copy(const pugi::xml_node& node, int depth) {
  if (depth > kDeepest) return std::nullopt;
  XmlElement element{node.name()};
  for (const pugi::xml_attribute& attribute : node.attributes()) {
    // pugixml lets a repeated attribute through, though XML forbids it. emplace shows it by
    // inserting nothing.
    if (!element.attributes.emplace(attribute.name(), attribute.value()).second) {
      return std::nullopt;
    }
  }
  for (const pugi::xml_node& child : node.children()) {
    if (child.type() != pugi::node_element) {
      // Pieces of text between child elements are joined in order: "a<b/>c" gives "ac".
      element.text += child.value();
    } else if (auto copy = Copy(child, depth + 1)) {
      element.children.push_back(std::move(*copy));
    } else {
      return std::nullopt;
    }
  }
  return element;
}

}  // namespace

std::string XmlElement::Attribute(std::string_view attribute) const {
  const auto found = attributes.find(attribute);
  return found == attributes.end() ? "" : found->second;
}

const XmlElement* XmlElement::Child(std::string_view child) const {
  const auto found = std::ranges::find(children, child, &XmlElement::name);
  return found == children.end() ? nullptr : &*found;
}

std::optional<XmlElement> ParseXml(std::string_view document) {
  // Parsed as a fragment, what stands beside the root is kept and can be refused.
  constexpr unsigned kOptions =
      pugi::parse_default | pugi::parse_trim_pcdata | pugi::parse_fragment;
  pugi::xml_document parsed;
  if (!parsed.load_buffer(document.data(), document.size(), kOptions)) return std::nullopt;
  const pugi::xml_node root = parsed.first_child();
  // An empty document has a null root, which is no element and fails here too. Comments and
  // declarations are dropped by parse_default, so they may stand beside the root.
  if (root.type() != pugi::node_element || root.next_sibling()) return std::nullopt;
  return Copy(root, 0);
}

}  // namespace platform
