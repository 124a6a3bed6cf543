// A text on a background that is stretched around it, centred on the origin.
#pragma once

#include "game/Platform.h"
#include "game/scripting/Options.h"
#include "platform/text/TextFormat.h"

namespace game {

class TextButton;

class Textbox : public Clip {
 public:
  // Empty, until its field has been filled and it is rebuilt.
  explicit Textbox(const TextboxStyle& style);
  ~Textbox() override;

  // Fits the background around the field's present text.
  void Rebuild();
  // The height of a small letter, which makes all buttons of a font and size equally high.
  static double GetStaticHeightFor(const platform::TextFormat& format);

  const int backgroundFrame;
  const bool textAsBitmap;
  const Kept<TextField> textField;
  const Kept<Clip> textBoxBg;
  Handler<> RebuildDoneCallback;
  Point off;  // in a speech bubble: from the tail's end to the box's centre
  Handle<TextButton> holder;

 private:
  void FitBackground(Point size);

  Container& textAndBgHolder_;
  // As drawn: the background keeps the proportions to the text that it had to the field.
  Point tfDimensions_;
  Point origDimensions_;
  Handle<Shape> plainBackground_;
  Handle<Bitmap> bitmap_;
};

// Callers place and scale the holder, and put clicks and feedback on `inner`.
class TextButton : public Clip {
 public:
  explicit TextButton(Textbox& face);

  Textbox& inner;
};

}  // namespace game
