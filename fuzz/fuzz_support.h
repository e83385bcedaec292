#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

/// Moves the fuzzer into a scratch game folder with a few node definitions, so the level
/// reader's object lines reach the factory and build real nodes.
inline void enterScratchGameFolder() {
  char pattern[] = "/tmp/dustrunner-fuzz-XXXXXX";
  const char* dir = mkdtemp(pattern);
  if (!dir || chdir(dir) != 0) std::abort();
  for (const char* folder : {"LvlDat", "NdeDat", "SavDat"}) mkdir(folder, 0755);
  const struct {
    const char* name;
    const char* text;
  } definitions[] = {
      {"NdeDat/Crate.kgn",
       "Crate\nnone.b3d\nnone.jpg\n20\n0.5\n0.5\n0.5\n1\n0.5\n-0.5,-0.5\n0.5,-0.5\n0.5,0.5\n-0.5,0.5"},
      {"NdeDat/Rock.kgn", "Obstacle\nnone.b3d\nnone.jpg\n20\n1\n0.5\n0.5\n1\n0.5\n-1,-1\n1,-1\n0,1"},
      {"NdeDat/Dune.kgn", "SceneryDS\nnone.b3d\nnone.jpg"},
  };
  for (const auto& d : definitions) {
    std::FILE* file = std::fopen(d.name, "wb");
    if (!file) std::abort();
    std::fputs(d.text, file);
    std::fclose(file);
  }
}

inline void writeWhole(const char* path, const unsigned char* data, size_t size) {
  std::FILE* file = std::fopen(path, "wb");
  if (!file) std::abort();
  if (size) std::fwrite(data, 1, size, file);
  std::fclose(file);
}
