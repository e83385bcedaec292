/*
 * Maps the names the game asks for to loaded SoundFile entries, resolving each new name to a
 * canonical path so that spellings of one file share an entry. Short files are decoded once here
 * into a flat buffer and, for stereo, a separately mixed mono buffer for positional play. Files
 * over kStreamSeconds are only opened and tested, since voices stream them. files owns the entries
 * in load order while byPath and byName point into it, and failures records a failed file's size
 * and change time. clear deletes the buffers and empties all four containers.
 */
#include "sound/sound_file_cache.h"

#include <sys/stat.h>

#include <cstdint>

#include "sound/file_name_resolver.h"
#include "sound/quiet_stderr.h"
#include "sound/sound_decoder.h"

namespace sound {
namespace {

constexpr long kReadChunkFrames = 16384;

/// Decodes the whole file with the given channel count; empty when nothing could be read.
std::vector<int16_t> decodeAll(SoundDecoder& decoder, int channels) {
  std::vector<int16_t> samples;
  // Reads chunk after chunk until read returns 0 at the end or on an error; each chunk is appended
  // to samples.
  while (decoder.read(samples, kReadChunkFrames, channels) > 0) {
  }
  return samples;
}

ALuint makeBuffer(const std::vector<int16_t>& samples, int channels, int sampleRate) {
  ALuint buffer = 0;
  // Clears any earlier error, so the check below sees only this call's.
  alGetError();
  alGenBuffers(1, &buffer);
  if (alGetError() != AL_NO_ERROR) return 0;
  alBufferData(buffer, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
               static_cast<ALsizei>(samples.size() * sizeof(int16_t)), sampleRate);
  if (alGetError() != AL_NO_ERROR) {
    // A buffer that was made but would not take the data is deleted rather than kept empty.
    alDeleteBuffers(1, &buffer);
    return 0;
  }
  return buffer;
}

}  // namespace

SoundFileCache::SoundFileCache(bool withBuffers) : withBuffers(withBuffers) {}

SoundFileCache::~SoundFileCache() { clear(); }

std::string SoundFileCache::pathOf(const std::string& name) {
  auto known = byName.find(name);
  // A name seen before is answered from the cache without touching the file system.
  if (known != byName.end()) return known->second->path;
  return resolveSoundFile(name);
}

const SoundFile* SoundFileCache::load(const std::string& name) {
  auto known = byName.find(name);
  if (known != byName.end()) return known->second;
  const std::string path = resolveSoundFile(name);
  // Names that resolve to nothing are not remembered, so every call looks them up again.
  if (path.empty()) return nullptr;
  auto samePath = byPath.find(path);
  if (samePath != byPath.end()) {
    // A new spelling of a file already loaded joins its entry without decoding again.
    byName[name] = samePath->second;
    return samePath->second;
  }
  auto failed = failures.find(path);
  // A file that failed before is skipped while its size and change time are unchanged; once either
  // changes it is decoded again.
  if (failed != failures.end() && failed->second == stamp(path)) return nullptr;
  std::unique_ptr<SoundFile> file;
  {
    // A damaged MP3 makes the decoder complain on stderr; a bad file is silently not played.
    QuietStderr quiet;
    file = decode(path, name);
  }
  if (!file) {
    failures[path] = stamp(path);
    return nullptr;
  }
  failures.erase(path);
  SoundFile* loaded = file.get();
  // The vector owns each entry; the maps hold raw pointers, which stay valid because the entries
  // live on the heap and only their unique_ptrs move.
  files.push_back(std::move(file));
  byPath[path] = loaded;
  byName[name] = loaded;
  return loaded;
}

SoundFileCache::Failure SoundFileCache::stamp(const std::string& path) {
  Failure failure;
  struct stat info;
  // A file that cannot be stat'ed keeps -1 in both fields.
  if (stat(path.c_str(), &info) != 0) return failure;
  failure.size = static_cast<long long>(info.st_size);
  // Change time in nanoseconds, so two edits within one second still differ.
  failure.changed = static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec;
  return failure;
}

std::unique_ptr<SoundFile> SoundFileCache::decode(const std::string& path, const std::string& name) {
  SoundDecoder decoder;
  if (!decoder.open(path)) return nullptr;
  auto file = std::make_unique<SoundFile>();
  file->path = path;
  file->name = name;
  file->seconds = decoder.seconds();
  // A header claiming more than 10 seconds means streaming: a three-minute track streams, a
  // two-second effect does not.
  file->streamed = file->seconds > kStreamSeconds;

  if (file->streamed) {
    // A stream is decoded as it plays; reading its start now keeps a corrupt file from
    // giving a handle that never sounds.
    std::vector<int16_t> start;
    if (decoder.read(start, kReadChunkFrames, 1) <= 0) return nullptr;
    return file;
  }

  const int flatChannels = playbackChannels(decoder.channels(), false);
  std::vector<int16_t> flat = decodeAll(decoder, flatChannels);
  if (flat.empty()) return nullptr;
  // The length played is what could be decoded, whatever the header claimed.
  file->seconds = static_cast<double>(flat.size() / flatChannels) / decoder.sampleRate();
  // Without a device the entry holds no samples, only what clock-timed voices need.
  if (!withBuffers) return file;

  file->flatBuffer = makeBuffer(flat, flatChannels, decoder.sampleRate());
  if (!file->flatBuffer) return nullptr;
  if (flatChannels == 1) {
    // A mono file uses one buffer for both roles, and clear deletes such a shared buffer once.
    file->positionalBuffer = file->flatBuffer;
    return file;
  }
  std::vector<int16_t> mono(flat.size() / 2);
  for (size_t i = 0; i < mono.size(); ++i)
    mono[i] = static_cast<int16_t>((flat[2 * i] + flat[2 * i + 1]) / 2);
  file->positionalBuffer = makeBuffer(mono, 1, decoder.sampleRate());
  if (!file->positionalBuffer) {
    // The flat buffer made above is deleted too, since the whole entry is discarded.
    alDeleteBuffers(1, &file->flatBuffer);
    return nullptr;
  }
  return file;
}

void SoundFileCache::clear() {
  for (auto& file : files) {
    if (file->positionalBuffer && file->positionalBuffer != file->flatBuffer) {
      alDeleteBuffers(1, &file->positionalBuffer);
    }
    if (file->flatBuffer) alDeleteBuffers(1, &file->flatBuffer);
  }
  files.clear();
  failures.clear();
  byPath.clear();
  byName.clear();
}

std::string SoundFileCache::nameAt(int index) const {
  if (index < 0 || index >= count()) return {};
  return files[static_cast<size_t>(index)]->name;
}

}  // namespace sound
