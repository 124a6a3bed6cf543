// Builds the rig that a package ships, with just the drawings that its timelines show.
#pragma once

#include <map>
#include <memory>
#include <tuple>

#include "pack/drawing/Gallery.h"
#include "pack/rig/Figure.h"

namespace pack {

using Props = std::map<int, Piece>;  // by the bone that holds each

class Wardrobe {
 public:
  Wardrobe(const Figure& figure, Gallery& gallery, Palette palette, double magnification,
           bool isDyed);

  const std::shared_ptr<platform::Rig>& Rig() const { return rig_; }

  // The rig's looks that the pose shows, back to front, of those on `bones`.
  std::vector<std::uint16_t> Looks(const Pose& pose, const Props& props,
                                   const std::vector<bool>& bones);

 private:
  int LookOf(int part, const Pose& pose);
  int Wear(const Piece& piece, const Figure::Part& part, const std::optional<Piece>& blink);
  int Hold(const Piece& piece, int bone);
  platform::Rig::Skin SkinOf(const Figure::Part& part, const Rect& bounds) const;
  // Whose pages the figure's pieces go on: those of its own drawings, which come first.
  const SvgFile* Family() const {
    return figure_.drawings.empty() ? nullptr : figure_.drawings.front();
  }

  const Figure& figure_;
  Gallery& gallery_;
  Palette palette_;
  double magnification_;
  bool isDyed_;
  std::shared_ptr<platform::Rig> rig_;
  std::map<std::tuple<int, std::string, std::map<int, std::string>>, int> chosen_;
  std::map<std::tuple<pugi::xml_node, const Figure::Part*, pugi::xml_node>, int> worn_;
  std::map<std::pair<pugi::xml_node, int>, int> held_;
};

}  // namespace pack
