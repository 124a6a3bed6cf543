// What the menu's five views share. A view hangs from the middle of its top edge, title first.
#pragma once

#include <functional>
#include <string>

#include "game/Platform.h"

namespace game {

class MenuContent;
class TextButton;

class MenuView : public Container {
 public:
  // Text buttons are shown at a third of the size at which they are made.
  static constexpr double targetScale = 0.33;

  static TextButton& AddTextButton(Container& parent, const std::string& key);
  // The size of its face, as it is shown.
  static Point SizeOf(const TextButton& button);
  // The x of each, to centre them as a pair.
  static std::pair<double, double> PairUp(const TextButton& left, const TextButton& right);

 protected:
  static constexpr double kContentTop = 50;

  MenuView(MenuContent& panel, const std::string& titleKey);

  // White, centred, bound to the key and at the top of its parent.
  TextField& AddHeading(Container& parent, const std::string& key, double size, double width);
  // A justified paragraph under the title, whose height follows the language.
  TextField& AddParagraph(const std::string& key);
  // One element for each garden, three in a row and two below, centred; it answers their bounds.
  Rect LayoutElements(int count, const std::function<Node&(int index)>& make);
  // Runs now, and after the texts have been filled in another language.
  void KeepLaidOut(Handler<> layOut);

  MenuContent& panel_;

 private:
  void HangGarlands(const TextField& title);
};

}  // namespace game
