/*
 * Turns a preview command into panels and has an Easel paint them. Preview picks the Director
 * method that belongs to the command and runs it inside Studio::Compile; the Director finds a
 * symbol or writes a small YAML timeline around a drawing or rig, has the compiler make it, and
 * chooses the frames. Studio::Compile calls its function twice, so the panels are assigned and not
 * added to, and those of the second call are painted.
 */
#include "pack/look/Previews.h"

#include <algorithm>

#include "pack/look/Easel.h"
#include "pack/package/Assets.h"
#include "pack/rig/PoseReader.h"
#include "pack/timeline/Scripts.h"

namespace pack {
namespace {

constexpr int kSheetPanels = 24;
constexpr int kCyclePanels = 8;
constexpr double kRigDetail = 2;  // sheets show figures larger than the gardens do

// Writes the little timelines that show what was asked for, and picks their frames.
class Director {
 public:
  Director(const PreviewOptions& options, Compiler& compiler)
      : options_(options), compiler_(compiler) {}

  // A symbol's name, or a drawing.
  SymbolPtr Subject(const std::string& name) {
    if (name.find(".svg") == std::string::npos) return compiler_.Placed(Parse(name), name, {}, 1);
    // The magnification is half the asked scale: 1 when none is given, 2 for --scale 4.
    return Improvise("{layers: [{drawing: '" + name + "'}]}", options_.scale.value_or(2) / 2);
  }

  std::vector<Panel> Show(const std::string& name) {
    const SymbolPtr symbol = Subject(name);
    return {{symbol, Frames(*symbol).first}};
  }

  std::vector<Panel> Sheet(const std::string& name) {
    const SymbolPtr symbol = Subject(name);
    const FrameRange range = Frames(*symbol);
    const int count = std::min(options_.count.value_or(kSheetPanels), range.Steps() + 1);
    std::vector<Panel> panels;
    for (int index = 0; index < count; ++index) {
      // Both ends are included: from frame 1 with 10 steps, four panels show 1, 4, 7 and 11. The
      // max keeps a single panel from dividing by zero.
      const int frame = range.first + range.Steps() * index / std::max(1, count - 1);
      panels.push_back({symbol, frame, std::to_string(frame)});
    }
    return panels;
  }

  std::vector<Panel> Poses(const std::string& rig) {
    std::vector<Panel> panels;
    for (const std::string& pose : Chosen(compiler_.FigureNamed(Parse(rig)).poses)) {
      // The pose from --with comes first: wave and sit give [wave, sit], and without the option it
      // is [none, sit].
      const std::string poses = "[" + options_.with.value_or("none") + ", " + pose + "]";
      panels.push_back({Figure(rig, 1, "pose: " + poses), 1, pose});
    }
    return panels;
  }

  std::vector<Panel> Cycles(const std::string& rig) {
    const pack::Figure& figure = compiler_.FigureNamed(Parse(rig));
    const std::string pose = options_.with ? "pose: [" + *options_.with + "], " : "";
    const std::string acting = pose + "cycle: ";
    std::vector<Panel> panels;
    for (const std::string& name : Chosen(figure.cycles)) {
      const int frames = ReadCycle(figure, Parse(name)).frames;
      const SymbolPtr symbol = Figure(rig, frames, acting + name);
      for (int index = 0; index < CycleColumns(); ++index) {
        // The cycle starts again after its last frame, so the end is left out: 16 frames in 8
        // panels give 1, 3, 5 and on to 15. A cycle of 4 frames shows each twice, which keeps its
        // row full and the next cycle on a row of its own.
        const int frame = 1 + frames * index / CycleColumns();
        panels.push_back({symbol, frame, (index == 0 ? name + " " : "") + std::to_string(frame)});
      }
    }
    return panels;
  }

  int CycleColumns() const { return options_.count.value_or(kCyclePanels); }

 private:
  static Yaml Parse(const std::string& text) { return Yaml::Parse(text, "the command line"); }

  SymbolPtr Improvise(const std::string& source, double magnification) {
    return compiler_.Placed(Parse(source), source, {}, magnification);
  }

  // The acting is pasted in as YAML, so it must fit inside a flow mapping, as "cycle: walk" does.
  SymbolPtr Figure(const std::string& rig, int frames, const std::string& acting) {
    return Improvise("{frames: " + std::to_string(frames) + ", layers: [{rig: " + rig +
                         ", life: 0, " + acting + "}]}",
                     kRigDetail);
  }

  std::vector<std::string> Chosen(const std::map<std::string, pack::Figure::Inherited>& all) const {
    std::vector<std::string> names = options_.only;
    if (names.empty()) {
      for (const auto& entry : all) names.push_back(entry.first);
    }
    // Reached when both --only and the rig's map are empty. Names from --only keep their order and
    // are not checked against the map here.
    if (names.empty()) throw std::invalid_argument("the rig has none");
    return names;
  }

  FrameRange Frames(const platform::Symbol& symbol) const {
    if (!options_.frame) return {1, symbol.frameCount};
    const auto label = symbol.labels.find(*options_.frame);
    // A label wins over a range; text that names no label is read as numbers.
    if (label == symbol.labels.end()) {
      return ReadRange(Parse(*options_.frame), symbol.frameCount);
    }
    const std::set<int> rests = RestsOf(symbol);
    // Runs to the next rest after the label: with the label on 10 and rests on 10, 25 and 40 it
    // ends on 25. The min keeps a label on the last frame within the timeline. RestsOf must hold a
    // frame at or after the one sought, as the iterator is dereferenced.
    return {label->second, *rests.lower_bound(std::min(label->second + 1, symbol.frameCount))};
  }

  const PreviewOptions& options_;
  Compiler& compiler_;
};

Easel SetUpEasel(const PreviewOptions& options, const Studio& studio) {
  Easel easel{.fonts = ReadFonts(studio.GetSources().Content() / "fonts.yaml"),
              .area = options.area,
              .scale = options.scale,
              .after = options.after,
              .showsHotSpots = options.hotSpots};
  if (options.paper) easel.paper = *options.paper;
  return easel;
}

std::optional<Rect> ReadArea(const std::vector<std::string>& numbers) {
  if (numbers.empty()) return std::nullopt;
  if (numbers.size() != 4) throw std::invalid_argument("--area takes X,Y,W,H");
  using platform::ParseNumber;
  return Rect{ParseNumber(numbers[0]), ParseNumber(numbers[1]), ParseNumber(numbers[2]),
              ParseNumber(numbers[3])};
}

}  // namespace

PreviewOptions PreviewOptions::TakeFrom(platform::Arguments& arguments) {
  PreviewOptions options{.frame = arguments.TakeValue("--frame"),
                         .over = arguments.TakeValue("--over"),
                         .with = arguments.TakeValue("--with"),
                         .only = arguments.TakeList("--only"),
                         .count = arguments.TakePositive("--count"),
                         .after = int(arguments.TakeNumber("--after").value_or(0)),
                         .area = ReadArea(arguments.TakeList("--area")),
                         .scale = arguments.TakeNumber("--scale"),
                         .hotSpots = arguments.TakeFlag("--hotspots"),
                         .bones = arguments.TakeFlag("--bones")};
  // Read as hexadecimal, so ff8000 becomes 0xFF8000; std::stoul throws when no digit can be read.
  if (const auto paper = arguments.TakeValue("--paper"))
    options.paper = std::stoul(*paper, nullptr, 16);
  return options;
}

platform::Pixels Preview(const std::string& command, const std::string& subject,
                         const PreviewOptions& options, Studio& studio) {
  using Direction = std::vector<Panel> (Director::*)(const std::string&);
  // show and draw share a method, since Subject tells a drawing from a symbol by its name.
  static const std::map<std::string, Direction> kDirections{{"show", &Director::Show},
                                                            {"draw", &Director::Show},
                                                            {"sheet", &Director::Sheet},
                                                            {"poses", &Director::Poses},
                                                            {"cycles", &Director::Cycles}};
  // Checked before any fonts are read or symbols compiled.
  if (!kDirections.contains(command)) throw std::invalid_argument("unknown command " + command);

  Easel easel = SetUpEasel(options, studio);
  easel.showsBones = command == "poses" && options.bones;
  std::vector<Panel> panels;
  studio.Compile([&](Compiler& compiler) {
    Director director(options, compiler);
    panels = (director.*kDirections.at(command))(subject);
    // One row per cycle, as Cycles adds this many panels for each.
    if (command == "cycles") easel.columns = director.CycleColumns();
    if (options.over) easel.backdrop = director.Subject(*options.over);
  });
  return easel.Paint(panels);
}

}  // namespace pack
