// An instance of a symbol: a container whose children follow a timeline.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/Container.h"

namespace platform {

struct Action;
struct Symbol;

// A frame by its number, from 1, or by its label. 0 and the empty label are no frame.
struct FrameRef {
  FrameRef() = default;
  FrameRef(int number) : number(number) {}
  FrameRef(const char* label) : label(label) {}
  FrameRef(std::string label) : label(std::move(label)) {}

  explicit operator bool() const { return number != 0 || !label.empty(); }
  std::string ToString() const { return label.empty() ? std::to_string(number) : label; }

  int number = 0;
  std::string label;
};

// A new clip plays, stands on frame 1 and has run that frame's script. A jump takes effect at once
// and runs the script of the frame it lands on, unless the clip stood there already. While it
// plays and is on the stage, a clip moves on one frame with every display frame.
class Clip : public Container {
 public:
  // One empty frame.
  Clip();
  explicit Clip(std::shared_ptr<const Symbol> symbol);
  // The symbol of that name in the class space.
  explicit Clip(std::string_view symbolName);

  const std::shared_ptr<const Symbol>& GetSymbol() const { return symbol_; }
  // Whether the clip has a class of its own, and that class's qualified name.
  bool HasClass() const;
  const std::string& ClassName() const;
  // A fresh instance of the clip's class, or of its symbol when it has none.
  Clip& MakeAnother() const;

  int CurrentFrame() const { return frame_; }
  int TotalFrames() const;
  // The label of this frame, or else of the nearest labelled frame before it.
  std::string_view CurrentLabel() const;
  // Numbers are clamped to the timeline; a label that the clip lacks throws.
  int FrameNumber(const FrameRef& frame) const;

  bool IsPlaying() const { return playing_; }
  void Play() { playing_ = true; }
  void Stop() { playing_ = false; }
  // Without a frame they only play or stop.
  void GotoAndPlay(const FrameRef& frame);
  void GotoAndStop(const FrameRef& frame);
  // GotoAndPlay that runs the frame's script even when the clip stands there already.
  void PlayAfresh(int frame);
  // Neither wraps round, and neither starts or stops the clip.
  void NextFrame() { Land(FrameNumber(frame_ + 1)); }
  void PrevFrame() { Land(frame_ > 1 ? frame_ - 1 : 1); }

  // Replaces a frame's script, for this instance only.
  void SetFrameScript(int frame, std::function<void()> script);

 private:
  friend class ClassSpace;

  // What became of one layer of the symbol.
  struct Slot {
    const Placement* placement = nullptr;  // null while the layer is empty
    Handle<Node> child;
  };

  void Land(int frame);
  void UpdateLayer(std::size_t index);
  void RunScript();
  void Perform(const Action& action);

  std::shared_ptr<const Symbol> symbol_;
  std::string compiledClass_;
  std::vector<Slot> slots_;
  std::map<int, std::function<void()>> ownScripts_;
  int frame_ = 0;
  int loops_played_ = 1;
  bool playing_ = true;
};

}  // namespace platform
