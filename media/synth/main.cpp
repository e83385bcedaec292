// Build-time generator of every sound effect and music track of the game.
//
//   dustrunner_sound_generator <game folder> [--effects | --music]
//
// Writes "<game folder>/Snd/<name>" for every file of the catalogue (or only the effects or only
// the music). The same sources always give the same bytes: all randomness is seeded and nothing
// depends on the clock or on which thread renders which file.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "media/synth/sound_catalogue.h"
#include "media/synth/sound_file_writer.h"

namespace {

struct Outcome {
  bool ok = false;
  std::string message;
};

Outcome produce(const SoundJob& job, const std::filesystem::path& folder) {
  const auto start = std::chrono::steady_clock::now();
  const AudioBuffer sound = job.make();
  // Write beside the target and rename, so an interrupted build never leaves half a file behind.
  const std::filesystem::path target = folder / job.fileName;
  const std::filesystem::path partial = folder / (job.fileName + ".part");
  std::string error;
  const bool written =
      job.music ? writeMp3(partial.string(), sound, error) : writeWav(partial.string(), sound, error);
  Outcome outcome;
  if (!written) {
    std::error_code ignored;
    std::filesystem::remove(partial, ignored);
    outcome.message = error;
    return outcome;
  }
  std::error_code renameError;
  std::filesystem::rename(partial, target, renameError);
  if (renameError) {
    outcome.message = target.string() + ": " + renameError.message();
    return outcome;
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  char line[256];
  std::snprintf(line, sizeof line, "%-26s %7.2f s of sound, %5.2f s to make", job.fileName.c_str(),
                sound.frames() / 44100.0, seconds);
  outcome.ok = true;
  outcome.message = line;
  return outcome;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: %s <game folder> [--effects | --music]\n", argv[0]);
    return 2;
  }
  const std::string only = argc == 3 ? argv[2] : "";
  if (!only.empty() && only != "--effects" && only != "--music") {
    std::fprintf(stderr, "unknown option %s (use --effects or --music)\n", only.c_str());
    return 2;
  }
  const std::filesystem::path folder = std::filesystem::path(argv[1]) / "Snd";
  std::error_code made;
  std::filesystem::create_directories(folder, made);
  if (made) {
    std::fprintf(stderr, "cannot create %s: %s\n", folder.string().c_str(), made.message().c_str());
    return 1;
  }

  std::vector<SoundJob> jobs;
  for (SoundJob& job : soundCatalogue())
    if (only.empty() || (only == "--music") == job.music) jobs.push_back(std::move(job));

  // Workers take jobs in catalogue order (longest first); each job is independent of the others.
  std::vector<Outcome> outcomes(jobs.size());
  std::atomic<size_t> next{0};
  const unsigned workers = std::max(1u, std::min(std::thread::hardware_concurrency(), 4u));
  std::vector<std::thread> pool;
  for (unsigned w = 0; w < workers; ++w)
    pool.emplace_back([&]() {
      for (size_t k = next++; k < jobs.size(); k = next++) outcomes[k] = produce(jobs[k], folder);
    });
  for (std::thread& t : pool) t.join();

  bool ok = true;
  for (const Outcome& outcome : outcomes) {
    std::fprintf(outcome.ok ? stdout : stderr, "%s\n", outcome.message.c_str());
    ok = ok && outcome.ok;
  }
  return ok ? 0 : 1;
}
