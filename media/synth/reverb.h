#pragma once

#include <cstddef>
#include <vector>

/// Stereo room after the Schroeder-Moorer design: eight damped comb filters and four all-pass
/// diffusers per side, the right side slightly longer so the room is wide. Linear and time
/// invariant, so a looped track can be reverberated and then folded without a seam.
class Reverb {
 public:
  /// `size` 0…1 sets the decay time, `damping` 0…1 how fast the highs die.
  Reverb(double size, double damping);
  void process(double inLeft, double inRight, double& outLeft, double& outRight);

 private:
  struct Comb {
    std::vector<float> line;
    size_t index = 0;
    double store = 0.0;
  };
  struct AllPass {
    std::vector<float> line;
    size_t index = 0;
  };
  double runComb(Comb& comb, double x);
  double runAllPass(AllPass& pass, double x);

  double feedback, damp;
  std::vector<Comb> combs[2];
  std::vector<AllPass> passes[2];
};
