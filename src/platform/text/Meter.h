// A line of text that tells the frame rate and the memory in use, once a second.
#pragma once

#include "platform/text/TextField.h"

namespace platform {

class Meter : public TextField {
 public:
  Meter();

 private:
  void CountFrame();

  double since_;
  int frames_ = 0;
};

}  // namespace platform
