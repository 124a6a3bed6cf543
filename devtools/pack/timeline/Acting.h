// What a rig layer's keys make its figure do, frame by frame.
#pragma once

#include <optional>
#include <set>
#include <vector>

#include "pack/rig/Wardrobe.h"
#include "pack/timeline/Motion.h"

namespace pack {

class Acting {
 public:
  using FindPiece = std::function<Piece(const Yaml&)>;

  // `rests` are the frames on which the timeline may stop or jump, its last among them.
  Acting(const Figure& figure, const std::vector<Key>& keys, const Motion& motion,
         const std::set<int>& rests, const FindPiece& findPiece);

  const Figure& Who() const { return figure_; }
  bool IsDyed() const { return isDyed_; }
  const std::vector<platform::BonePose>& Bones(int frame) const { return bones_[frame - 1]; }
  // With the parts on `bones`.
  platform::RigPose Strike(int frame, Wardrobe& wardrobe, const std::vector<bool>& bones) const;

 private:
  // A cycle as one key plays it.
  struct Run {
    Cycle cycle;
    FrameRange range;
    std::function<double(int frame)> done;  // cycles
    double strength = 1;
    double blend = 0;          // frames
    std::optional<int> steps;  // the cycles of a walk from one place to another
    Point step;
  };

  void ReadPoses(const Key& key);
  void ReadHold(const Key& key, const FindPiece& findPiece);
  void ReadRun(const std::vector<Key>& keys, std::size_t index, const Motion& motion);
  void TimeRun(Run& run, const Key& key, const Motion& motion) const;
  Pose OnRest(const Pose& pose) const;
  Pose PoseAt(int frame, const Motion& motion) const;

  const Figure& figure_;
  int frameCount_;
  bool isDyed_ = false;
  Track<Pose> pose_;
  Track<Pose> face_{{}};
  Track<Pose> adjustment_{{}};
  Track<Props> props_{{}};
  Track<double> dye_{0};
  Track<double> life_{1};
  std::vector<Run> runs_;
  std::vector<Pose> poses_;
  std::vector<std::vector<platform::BonePose>> bones_;
};

}  // namespace pack
