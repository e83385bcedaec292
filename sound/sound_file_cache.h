#pragma once

#include <AL/al.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace sound {

/// One sound file the engine has loaded. Short effects are decoded once into OpenAL buffers;
/// music-length files are only checked here and streamed by each voice that plays them.
struct SoundFile {
  /// Canonical path of the file: two spellings of one file share one entry.
  std::string path;
  /// The name it was first asked for by.
  std::string name;
  double seconds = 0;
  bool streamed = false;
  /// Flat playback (mono or stereo) and positional playback (mono); 0 without a device or
  /// when streamed. For a mono file both are the same buffer.
  ALuint flatBuffer = 0;
  ALuint positionalBuffer = 0;
};

/// The sound files loaded so far, by name. Lives on the mixer and is used under its lock.
class SoundFileCache {
 public:
  /// Files longer than this are streamed instead of decoded whole.
  static constexpr double kStreamSeconds = 10.0;

  /// `withBuffers` makes OpenAL buffers (the caller has the engine's context current).
  explicit SoundFileCache(bool withBuffers);
  SoundFileCache(const SoundFileCache&) = delete;
  SoundFileCache& operator=(const SoundFileCache&) = delete;
  ~SoundFileCache();

  /// The file a name means, loading it on first use; null when it cannot be played.
  const SoundFile* load(const std::string& name);
  /// The canonical path a name means, or empty; remembers names already seen.
  std::string pathOf(const std::string& name);
  /// Deletes the OpenAL buffers (no source may still use them).
  void clear();
  int count() const { return static_cast<int>(files.size()); }
  /// The name a file was first asked for by, in loading order; empty for a bad index.
  std::string nameAt(int index) const;

 private:
  std::unique_ptr<SoundFile> decode(const std::string& path, const std::string& name);

  /// A file that would not decode, as it was then (size and change time), so the game asking
  /// for it every frame does not decode it every frame.
  struct Failure {
    long long size = -1;
    long long changed = -1;
    bool operator==(const Failure& other) const { return size == other.size && changed == other.changed; }
  };
  static Failure stamp(const std::string& path);

  bool withBuffers;
  std::map<std::string, Failure> failures;
  std::vector<std::unique_ptr<SoundFile>> files;
  std::map<std::string, SoundFile*> byPath;
  std::map<std::string, SoundFile*> byName;
};

}  // namespace sound
