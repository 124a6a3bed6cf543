/*
 * Cuts one element out of an SVG file as text that no longer depends on that file. Cutter copies
 * the element's ancestors, then the element with all it contains, into a new document. Each
 * reference met on the way is followed, if need be into another file, and its target is copied
 * into a shared <defs> under a new id. Recolouring comes last and works on the finished text, so
 * it reaches attributes and style sheets alike.
 */
#include "pack/drawing/Cutout.h"

#include <algorithm>
#include <set>
#include <sstream>

namespace pack {
namespace {

constexpr std::size_t kColourLength = 7;  // "#rrggbb"

bool IsOneOf(std::string_view name, std::initializer_list<std::string_view> names) {
  return std::ranges::find(names, name) != names.end();
}

// Only the looked-up colour is lowered, so the palette's keys have to be in lower case. The search
// goes on behind the "#" just handled, so a new colour is not replaced in its turn, and a palette
// can swap two colours.
std::string Recoloured(std::string text, const Palette& palette) {
  if (palette.empty()) return text;
  for (std::size_t at = text.find('#'); at != std::string::npos; at = text.find('#', at + 1)) {
    std::string colour = text.substr(at, kColourLength);
    std::ranges::transform(colour, colour.begin(), [](unsigned char c) { return std::tolower(c); });
    if (const auto other = palette.find(colour); other != palette.end()) {
      text.replace(at, kColourLength, other->second);
    }
  }
  return text;
}

// Good for one cut, since the document, the ids and the list of styled files all build up in it.
// The document has to be declared before the definitions, which are made inside it.
class Cutter {
 public:
  explicit Cutter(Portfolio& portfolio)
      : portfolio_(portfolio), definitions_(document_.append_child("defs")) {}

  std::string Cut(const Piece& piece) {
    CopyChildren(piece, CopyAncestry(piece));
    std::ostringstream text;
    // The text has no single root: <defs> comes first, with the outermost group beside it.
    document_.save(text, "", pugi::format_raw | pugi::format_no_declaration);
    return text.str();
  }

 private:
  // The element without its children, inside its ancestors. Whatever would keep it from showing
  // (<defs>, display="none", the root's viewport) is left out.
  pugi::xml_node CopyAncestry(const Piece& piece) {
    // Climbs to the root before it copies anything, so the outermost element is made first. A
    // <path> in a <g> in the <svg> comes out as a <path> in two groups, without its siblings.
    const bool isRoot = piece == piece.file->Whole();
    pugi::xml_node parent = isRoot ? document_ : CopyAncestry({piece.file, piece.element.parent()});
    pugi::xml_node copy = CopyElement(piece, parent);
    copy.remove_attribute("display");
    if (IsOneOf(copy.name(), {"svg", "defs", "symbol"})) {
      copy.set_name("g");
      for (const char* name : {"viewBox", "width", "height"}) copy.remove_attribute(name);
    }
    return copy;
  }

  // A file's style sheets are added when its first element is copied. Ids are dropped, because
  // those of two files could clash; Define gives new ones where they are needed. The test for
  // "xlink:href" has to come first, or the rule against colons would drop it.
  pugi::xml_node CopyElement(const Piece& piece, pugi::xml_node parent) {
    if (styled_.insert(piece.file).second) {
      for (const auto sheet : piece.file->StyleSheets()) definitions_.append_copy(sheet);
    }
    pugi::xml_node copy = parent.append_child(piece.element.name());
    for (const pugi::xml_attribute attribute : piece.element.attributes()) {
      const std::string_view name = attribute.name();
      if (IsOneOf(name, {"href", "xlink:href"})) {
        copy.append_attribute("href") = ("#" + Define(attribute.value(), piece)).c_str();
      } else if (name != "id" && !name.starts_with("data-") && !name.starts_with("xmlns") &&
                 name.find(':') == std::string_view::npos) {
        copy.append_attribute(attribute.name()) = WithLocalUrls(attribute.value(), piece).c_str();
      }
    }
    return copy;
  }

  // <defs> is passed over because Define fetches what is used from it, and <style> because
  // CopyElement has already gathered the sheets. Hidden children keep their display attribute and
  // stay hidden.
  void CopyChildren(const Piece& piece, pugi::xml_node copy) {
    for (const pugi::xml_node child : piece.element.children()) {
      const std::string_view name = child.name();
      if (child.type() != pugi::node_element || IsOneOf(name, {"defs", "style"}) ||
          name.find(':') != std::string_view::npos) {
        continue;
      }
      CopyChildren({piece.file, child}, CopyElement({piece.file, child}, copy));
    }
  }

  std::string WithLocalUrls(std::string value, const Piece& user) {
    constexpr std::string_view kOpening = "url(";
    // "url(#a)" becomes "url(#r0)" if that is the first reference. The search resumes at the new
    // id, so a value with several urls is done in full.
    for (auto at = value.find(kOpening); at != std::string::npos; at = value.find(kOpening, at)) {
      at += kOpening.size();
      const std::size_t length = value.find(')', at) - at;
      value.replace(at, length, "#" + Define(value.substr(at, length), user));
    }
    return value;
  }

  // Copies what is referred to into the definitions, once, and returns its id there.
  std::string Define(const std::string& reference, const Piece& user) {
    const Piece target = Locate(reference, user);
    // The id is entered before the target is copied, so that elements that refer to each other in
    // a circle find it and the recursion ends. The entry stays valid while the copying adds more
    // to the map.
    const auto [entry, isNew] = ids_.emplace(target.element, "r" + std::to_string(ids_.size()));
    if (isNew) {
      pugi::xml_node copy = CopyElement(target, definitions_);
      copy.remove_attribute("display");
      copy.append_attribute("id") = entry->second.c_str();
      CopyChildren(target, copy);
    }
    return entry->second;
  }

  Piece Locate(const std::string& reference, const Piece& user) {
    const std::size_t hash = reference.find('#');
    // "#a" is looked up in the file that refers to it, and "b.svg#a" in b.svg, opened with that
    // file's path for context.
    const SvgFile* file =
        hash == 0 ? user.file : portfolio_.Open(reference.substr(0, hash), user.file->Path());
    const auto target = file ? file->Find(reference.substr(hash + 1)) : std::nullopt;
    // The next line relies on Fail not returning.
    if (!target) user.file->Fail(user.element, "'" + reference + "' refers to nothing");
    return *target;
  }

  Portfolio& portfolio_;
  pugi::xml_document document_;
  pugi::xml_node definitions_;
  std::map<pugi::xml_node, std::string> ids_;
  std::set<const SvgFile*> styled_;
};

}  // namespace

std::string Cutout(const Piece& piece, const Palette& palette, Portfolio& portfolio) {
  return Recoloured(Cutter(portfolio).Cut(piece), palette);
}

}  // namespace pack
