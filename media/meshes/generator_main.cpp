// Writes every mesh and texture of the game folder: NdeMsh/*.b3d and the .jpg textures of 2dnImg/.
// With --definitions DIR it also writes the node definition files whose outlines follow the meshes.
// With --manifest FILE it lists the files it wrote there, one path relative to the game folder a
// line, so the build can tell when one of them has gone missing.
// Output depends on nothing but this code, so two runs give the same bytes.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "b3d_writer.h"
#include "catalog.h"

namespace {

bool makeDirectory(const std::string& path) {
  std::error_code error;
  std::filesystem::create_directories(path, error);
  return std::filesystem::is_directory(path, error);
}

bool writeDefinition(const DefinitionSpec& d, const std::vector<std::array<double, 2>>& outline,
                     const std::string& dir) {
  const std::string path = dir + "/" + d.name + ".kgn";
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) {
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return false;
  }
  std::fprintf(file, "%s\n%s\n%s\n%g\n%g\n%g\n%g\n%g\n%g", d.type.c_str(), d.mesh.c_str(), d.texture.c_str(),
               d.shininess, d.mass, d.bounce, d.grip, d.drag, d.spinDrag);
  // No line feed after the last vertex: the reader would take the empty remainder for a vertex at (0, 0).
  for (const auto& p : outline) std::fprintf(file, "\n%g,%g", p[0] == 0 ? 0.0 : p[0], p[1] == 0 ? 0.0 : p[1]);
  return std::fclose(file) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string definitionsDir, manifestPath;
  bool usage = argc < 2;
  for (int i = 2; i < argc && !usage; i += 2) {
    const std::string option = argv[i];
    if (i + 1 >= argc)
      usage = true;
    else if (option == "--definitions")
      definitionsDir = argv[i + 1];
    else if (option == "--manifest")
      manifestPath = argv[i + 1];
    else
      usage = true;
  }
  if (usage) {
    std::fprintf(stderr, "usage: %s GAME_DIR [--definitions NDEDAT_DIR] [--manifest FILE]\n", argv[0]);
    return 2;
  }
  const std::string root = argv[1];
  if (!makeDirectory(root) || !makeDirectory(root + "/NdeMsh") || !makeDirectory(root + "/2dnImg")) {
    std::fprintf(stderr, "cannot create the media folders under %s\n", root.c_str());
    return 1;
  }
  bool ok = true;
  std::vector<std::string> written;
  std::map<std::string, Mesh> meshes;
  for (const MeshSpec& entry : meshCatalog()) {
    Mesh mesh = entry.build();
    ok = writeB3d(mesh, root + "/NdeMsh/" + entry.file) && ok;
    written.push_back("NdeMsh/" + entry.file);
    meshes[entry.file] = std::move(mesh);
  }
  for (const TextureSpec& entry : textureCatalog()) {
    ok = entry.build().writeJpeg(root + "/2dnImg/" + entry.file) && ok;
    written.push_back("2dnImg/" + entry.file);
  }
  if (!definitionsDir.empty()) {
    if (!makeDirectory(definitionsDir)) {
      std::fprintf(stderr, "cannot create %s\n", definitionsDir.c_str());
      return 1;
    }
    for (const DefinitionSpec& d : definitionCatalog()) {
      auto outline = d.outline.empty() ? footprint(meshes.at(d.mesh)) : d.outline;
      ok = writeDefinition(d, outline, definitionsDir) && ok;
    }
  }
  // Listed only after everything was written, so a failed run leaves no manifest behind.
  if (ok && !manifestPath.empty()) {
    std::ofstream manifest(manifestPath, std::ios::binary | std::ios::trunc);
    for (const std::string& file : written) manifest << file << '\n';
    ok = static_cast<bool>(manifest.flush());
    if (!ok) std::fprintf(stderr, "cannot write %s\n", manifestPath.c_str());
  }
  return ok ? 0 : 1;
}
