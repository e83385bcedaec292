#pragma once

#include <sndfile.h>

#include <cstdint>
#include <string>
#include <vector>

namespace sound {

/// Reads a sound file (".wav", ".mp3" and whatever else libsndfile knows) as 16-bit samples,
/// mixed down to the channel count the caller plays it with.
class SoundDecoder {
 public:
  SoundDecoder() = default;
  SoundDecoder(const SoundDecoder&) = delete;
  SoundDecoder& operator=(const SoundDecoder&) = delete;
  ~SoundDecoder();

  /// False when the file is missing, not a sound, or has no samples.
  bool open(const std::string& path);
  int sampleRate() const { return info.samplerate; }
  int channels() const { return info.channels; }
  /// MP3 and its kin, whose decoder reports damage on stderr.
  bool isMpeg() const { return (info.format & SF_FORMAT_TYPEMASK) == SF_FORMAT_MPEG; }
  /// Length in seconds, as the file's header tells.
  double seconds() const;
  /// Appends up to `frames` frames to `out`, interleaved with `outChannels` channels (1 or 2).
  /// Returns the frames read: 0 at the end of the file or on a read error.
  long read(std::vector<int16_t>& out, long frames, int outChannels);
  /// Back to the first frame; false when the file cannot seek.
  bool rewind();

 private:
  SNDFILE* file = nullptr;
  SF_INFO info{};
  std::vector<int16_t> scratch;
};

/// The channel count a sound is played with: positional sounds are mono so that distance and
/// direction apply to them; flat sounds keep mono or stereo and fold anything wider to stereo.
int playbackChannels(int fileChannels, bool positional);

}  // namespace sound
