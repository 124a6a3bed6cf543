// The fields of everything in a package's index, in their stored order. Writing and reading both
// go by these lists, so they cannot disagree.
#pragma once

#include <concepts>
#include <tuple>
#include <type_traits>

#include "platform/packages/Package.h"
#include "platform/timeline/Rig.h"

namespace platform {

// Raised whenever a list below changes.
inline constexpr std::uint32_t kIndexVersion = 2;

// `Type`, const or not.
template <class Value, class Type>
concept Is = std::same_as<std::remove_const_t<Value>, Type>;

// std::tie yields references, so one list serves both to read a const value and to fill a mutable
// one. Is demands the exact type, so nothing that merely converts to a Point lands here.
auto Fields(Is<Point> auto& v) { return std::tie(v.x, v.y); }
auto Fields(Is<Rect> auto& v) { return std::tie(v.x, v.y, v.width, v.height); }
auto Fields(Is<Picture> auto& v) { return std::tie(v.image, v.source, v.bounds, v.flat); }

auto Fields(Is<BonePose> auto& v) { return std::tie(v.turn, v.x, v.y, v.scaleX, v.scaleY); }
auto Fields(Is<Rig::Bone> auto& v) { return std::tie(v.parent, v.pivot); }
auto Fields(Is<Rig::Skin> auto& v) { return std::tie(v.columns, v.along, v.joints, v.softness); }
auto Fields(Is<Rig::Look> auto& v) { return std::tie(v.picture, v.dyed, v.bones, v.skin, v.blink); }
auto Fields(Is<Rig::Sway> auto& v) { return std::tie(v.bone, v.extreme, v.seconds, v.phase); }
auto Fields(Is<Rig> auto& v) { return std::tie(v.bones, v.looks, v.sways); }
auto Fields(Is<RigPose> auto& v) { return std::tie(v.bones, v.looks, v.dye, v.life, v.bounds); }
auto Fields(Is<Performance> auto& v) { return std::tie(v.rig, v.poses, v.lifeOffset); }

// All four fields are listed whatever the kind, so the layout does not depend on the action.
auto Fields(Is<Action> auto& v) { return std::tie(v.kind, v.frame, v.count, v.event); }
// A placement that is not present still lists all ten fields.
auto Fields(Is<Placement> auto& v) {
  return std::tie(v.frame, v.present, v.x, v.y, v.scaleX, v.scaleY, v.rotation, v.alpha, v.tint,
                  v.look);
}
auto Fields(Is<Artwork> auto& v) { return std::tie(v.pictures); }
auto Fields(Is<HotSpot> auto& v) { return std::tie(v.outline); }
auto Fields(Is<TextBlock> auto& v) {
  return std::tie(v.text, v.font, v.width, v.height, v.size, v.leading, v.color, v.align,
                  v.wordWrap);
}
auto Fields(Is<Window> auto& v) { return std::tie(v.rect, v.cornerRadius); }
auto Fields(Is<Layer> auto& v) { return std::tie(v.name, v.content, v.window, v.placements); }
auto Fields(Is<Symbol> auto& v) {
  return std::tie(v.name, v.hasClass, v.frameCount, v.labels, v.scripts, v.layers);
}

// Fonts may share a file, which is then stored with the first of them and by number in the others.
auto Fields(Is<FontAsset> auto& v) {
  return std::tie(v.name, v.family, v.ascent, v.descent, v.file);
}
// Pages come before symbols, unlike in the struct: an image is then stored in the list of pages,
// and the pictures inside the symbols need only its number. Moving symbols forward would put
// images in the midst of them.
auto Fields(Is<Package> auto& v) {
  return std::tie(v.pages, v.symbols, v.sounds, v.fonts, v.documents);
}

// Holds for a type that a Fields overload accepts, const or not. Strings, vectors and shared
// pointers have no list above.
template <class Value>
concept HasFields = requires(Value& value) {
  Fields(value);
};

// A single value with no parts: a number, a bool or an enum. The structs listed above are not
// Plain, so the two concepts keep them apart.
template <class Value>
concept Plain = std::is_arithmetic_v<Value> || std::is_enum_v<Value>;

}  // namespace platform
