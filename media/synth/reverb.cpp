/*
 * Reverberates a stereo signal one frame per call: both inputs are summed to mono and fed through
 * parallel feedback combs, whose outputs are added and then passed through all-passes in series,
 * separately for each side. Delay lines and filter memories persist between calls, so frames must
 * be fed in order, and one Reverb serves one stream.
 */
#include "media/synth/reverb.h"

namespace {

// Mutually prime delays (in frames at 44.1 kHz) so the echoes never line up into a flutter.
constexpr int kCombFrames[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr int kAllPassFrames[] = {556, 441, 341, 225};
constexpr int kStereoSpread = 23;

}  // namespace

// A size of 0…1 maps to feedback of 0.7…0.98, and a damping of 0…1 maps to a damp of 0…0.4.
Reverb::Reverb(double size, double damping) : feedback(0.7 + 0.28 * size), damp(damping * 0.4) {
  for (int side = 0; side < 2; ++side) {
    for (int frames : kCombFrames) {
      Comb comb;
      comb.line.assign(frames + side * kStereoSpread, 0.0f);
      combs[side].push_back(comb);
    }
    for (int frames : kAllPassFrames) {
      AllPass pass;
      pass.line.assign(frames + side * kStereoSpread, 0.0f);
      passes[side].push_back(pass);
    }
  }
}

double Reverb::runComb(Comb& comb, double x) {
  const double out = comb.line[comb.index];
  // One-pole low-pass inside the feedback loop: a larger damp keeps more of the old value, so the
  // highs fade faster on each pass.
  comb.store = out * (1.0 - damp) + comb.store * damp;
  comb.line[comb.index] = static_cast<float>(x + comb.store * feedback);
  if (++comb.index == comb.line.size()) comb.index = 0;
  return out;
}

double Reverb::runAllPass(AllPass& pass, double x) {
  const double delayed = pass.line[pass.index];
  pass.line[pass.index] = static_cast<float>(x + delayed * 0.5);
  if (++pass.index == pass.line.size()) pass.index = 0;
  // The output is the delayed sample minus the input, while the line stores the input plus half
  // the delayed sample.
  return delayed - x;
}

void Reverb::process(double inLeft, double inRight, double& outLeft, double& outRight) {
  const double input = (inLeft + inRight) * 0.015;
  double out[2];
  for (int side = 0; side < 2; ++side) {
    double sum = 0.0;
    for (Comb& comb : combs[side]) sum += runComb(comb, input);
    for (AllPass& pass : passes[side]) sum = runAllPass(pass, sum);
    out[side] = sum;
  }
  outLeft = out[0];
  outRight = out[1];
}
