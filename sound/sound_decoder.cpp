/*
 * Wraps libsndfile to open a sound file, reject implausible headers and read the file as 16-bit
 * interleaved frames, folded to the mono or stereo the caller plays. read decodes into a reused
 * scratch buffer at the file's own channel count, then copies or averages each frame into the
 * caller's vector.
 */
#include "sound/sound_decoder.h"

#include <algorithm>

namespace sound {
namespace {

// Anything wider than this is not a sound file we want to trust.
constexpr int kMaxChannels = 16;
constexpr int kMaxSampleRate = 384000;

// Averages every step-th sample from first on: with 6 channels, first 1 and step 2 average
// channels 1, 3 and 5. The sum is a long, so 16 full-scale samples cannot overflow it; no samples
// give 0.
int16_t average(const int16_t* samples, int first, int step, int count) {
  long sum = 0;
  int used = 0;
  for (int c = first; c < count; c += step, ++used) sum += samples[c];
  return static_cast<int16_t>(used ? sum / used : 0);
}

}  // namespace

SoundDecoder::~SoundDecoder() {
  if (file) sf_close(file);
}

bool SoundDecoder::open(const std::string& path) {
  // Reopening closes the previous file first, so one decoder can be reused.
  if (file) sf_close(file);
  info = SF_INFO{};
  file = sf_open(path.c_str(), SFM_READ, &info);
  if (!file) return false;
  // Zero or absurd channel counts and rates, and files without frames, are turned away so that
  // later divisions and buffer sizes stay in range.
  if (info.channels <= 0 || info.channels > kMaxChannels || info.samplerate <= 0 ||
      info.samplerate > kMaxSampleRate || info.frames <= 0) {
    sf_close(file);
    file = nullptr;
    return false;
  }
  // Float files clip instead of wrapping around when a sample is beyond full scale.
  sf_command(file, SFC_SET_CLIPPING, nullptr, SF_TRUE);
  return true;
}

double SoundDecoder::seconds() const {
  // Header frames over the rate; 0 when nothing is open.
  return info.samplerate > 0 ? static_cast<double>(info.frames) / info.samplerate : 0.0;
}

long SoundDecoder::read(std::vector<int16_t>& out, long frames, int outChannels) {
  if (!file || frames <= 0) return 0;
  const int inChannels = info.channels;
  // Sized at the file's own channel count, because libsndfile reads whole frames at that width.
  scratch.resize(static_cast<size_t>(frames) * inChannels);
  const sf_count_t got = sf_readf_short(file, scratch.data(), frames);
  if (got <= 0) return 0;
  const size_t start = out.size();
  // Grows the output only by the frames actually read, which can be fewer than asked near the end.
  out.resize(start + static_cast<size_t>(got) * outChannels);
  int16_t* target = out.data() + start;
  for (sf_count_t f = 0; f < got; ++f) {
    const int16_t* frame = scratch.data() + f * inChannels;
    // Equal widths copy, a mono target averages every channel, and a mono source goes to both
    // sides.
    if (inChannels == outChannels) {
      std::copy(frame, frame + inChannels, target);
    } else if (outChannels == 1) {
      target[0] = average(frame, 0, 1, inChannels);
    } else if (inChannels == 1) {
      target[0] = target[1] = frame[0];
    } else {
      // Wider than stereo: even channels to the left, odd ones to the right.
      target[0] = average(frame, 0, 2, inChannels);
      target[1] = average(frame, 1, 2, inChannels);
    }
    target += outChannels;
  }
  return static_cast<long>(got);
}

bool SoundDecoder::rewind() { return file && sf_seek(file, 0, SEEK_SET) == 0; }

int playbackChannels(int fileChannels, bool positional) {
  // Flat sounds keep 1 or 2 channels and fold wider files to 2: a 6-channel file plays as stereo.
  if (positional) return 1;
  return std::min(fileChannels, 2);
}

}  // namespace sound
