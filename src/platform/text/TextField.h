// A node that shows text in a box, sharp at whatever scale it appears. The box gives the node its
// bounds and the width to wrap and align in; text that does not fit is never cut off.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/display/Node.h"
#include "platform/text/TextLayout.h"

namespace platform {

// Whether the box follows the text, and what stays in place when it does. A field that wraps keeps
// its width.
enum class AutoSize : std::uint8_t { kNone, kLeft, kCenter };

class TextField : public Node {
 public:
  // Between the box's edges and the text.
  static constexpr double kGutter = 2;

  TextField() : TextField(TextBlock{}) {}
  explicit TextField(const TextBlock& block);

  const std::string& Text() const { return text_; }
  void SetText(std::string text);
  // One format holds for the whole text.
  const TextFormat& Format() const { return format_; }
  void SetFormat(TextFormat format);

  double BoxWidth() const { return box_.width; }
  double BoxHeight() const { return box_.height; }
  void SetBoxWidth(double width);
  void SetBoxHeight(double height);
  void SetWordWrap(bool wordWrap);
  void SetAutoSize(AutoSize autoSize);

  // From -200, the thinnest strokes, to 200, the thickest.
  void SetThickness(double thickness);
  // A glow or a shadow.
  void SetHalo(std::optional<Halo> halo);

  double TextWidth() const { return Layout().width; }
  double TextHeight() const { return Layout().height; }
  int LineCount() const { return static_cast<int>(Layout().lines.size()); }
  // The y on which the first line stands.
  double Baseline() const;
  // The tight bounds of the letters, in the field's own space like the next.
  Rect InkBounds() const { return Layout().ink; }
  // One for each character of the text; a line break has none.
  std::vector<std::optional<Rect>> CharacterBoxes() const { return Layout().characterBoxes; }

 protected:
  Rect ContentBounds(const Matrix& transform) const override;
  void DrawContent(Canvas& canvas, const Paint& paint) const override;

 private:
  const TextLayout& Layout() const;
  void Reflow();

  std::string text_;
  TextFormat format_;
  Rect box_;
  bool wordWrap_ = false;
  AutoSize autoSize_ = AutoSize::kNone;
  double thickness_ = 0;
  std::optional<Halo> halo_;

  mutable std::optional<TextLayout> layout_;
  mutable int fontCount_ = 0;  // how many fonts there were to lay it out with
  mutable std::vector<Picture> pictures_;
  mutable double density_ = 0;  // of the pictures; 0 when they are out of date
};

}  // namespace platform
