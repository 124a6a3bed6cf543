// A content folder that a test writes for itself.
#pragma once

#include <filesystem>
#include <fstream>

#include "pack/package/Studio.h"
#include "platform/storage/Files.h"

namespace pack {

// Tests may write further files or replace these before they compile, because nothing is read
// until a Studio runs.
class TestContent {
 public:
  // A few coloured blocks, and a two-legged figure made of them.
  TestContent() {
    Write("packages.yaml", "test: {folders: [scene]}");
    // The group's shift puts red at x 100 to 130 and y 20 to 30, so its pivot of 115 25 is the
    // centre in the coordinates of the whole drawing.
    Write("scene/blocks.svg", R"svg(<svg xmlns="http://www.w3.org/2000/svg" data-finish="none">
      <g fill="#ff0000" transform="translate(100 0)" display="none">
        <rect id="red" x="0" y="20" width="30" height="10" data-pivot="115 25"/>
      </g>
      <rect id="body" x="-10" y="-120" width="20" height="50"/>
      <rect id="leg" x="-5" y="-80" width="14" height="80"/>
      <rect id="eyes" x="0" y="-110" width="4" height="4"/>
      <rect id="eyes-shut" x="0" y="-108" width="4" height="1"/>
    </svg>)svg");
    Write("scene/walker.rig.yaml", R"(
walker:
  drawings: blocks.svg
  bones:
    body: {at: [0, -80]}
    hip: {parent: body, at: [0, -80]}
    knee: {parent: hip, at: [12, -40]}
    foot: {parent: knee, at: [0, 0]}
  limbs: {leg: {bones: [hip, knee, foot], bend: forward, planted: true}}
  parts: [{leg: {bone: [hip, knee, foot]}}, {body: {bone: body}}, {eyes: {bone: body}}]
  life: {blink: {eyes: shut}}
  poses:
    crouch: {body: {move: [0, 30]}}
  cycles:
    walk: {frames: 20, stride: 50, feet: {leg: 0.25}, lift: 10}
)");
  }

  // Writing a name again replaces the old contents, which is how tests change a source between two
  // builds.
  void Write(const std::string& name, const std::string& text) const {
    std::filesystem::create_directories((Folder() / name).parent_path());
    std::ofstream(Folder() / name) << text;
  }

  // Writes the timelines, and compiles the one called Scene.
  SymbolPtr Compile(const std::string& timelines) {
    Write("scene/scene.yaml", "drawings: blocks.svg\n" + timelines);
    // Scene is taken from the end of the list, where it stands after the symbols that it uses.
    return Studio(Folder(), cache)
        .Compile([](Compiler& all) { all.Named("Scene"); })
        .symbols.back();
  }

  std::filesystem::path Folder() const { return folder.Path() + "/content"; }

  // Has to be declared before the cache, whose path is made from this folder when the members are
  // initialised in order.
  platform::TemporaryFolder folder;
  Cache cache{folder.Path() + "/cache", false};
};

}  // namespace pack
