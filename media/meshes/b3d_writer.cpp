#include "b3d_writer.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

/// Little-endian byte buffer with nested chunks whose sizes are patched when they close.
class ChunkStream {
 public:
  std::vector<unsigned char> bytes;

  void open(const char tag[4]) {
    // Byte by byte: GCC 12 at -O3 takes a range insert here for an overflow.
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<unsigned char>(tag[i]));
    starts.push_back(bytes.size());
    putInt(0);
  }
  void close() {
    const size_t start = starts.back();
    starts.pop_back();
    const auto size = static_cast<uint32_t>(bytes.size() - start - 4);
    for (int i = 0; i < 4; ++i) bytes[start + i] = static_cast<unsigned char>(size >> (8 * i));
  }
  void putInt(int32_t value) {
    const auto v = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<unsigned char>(v >> (8 * i)));
  }
  void putFloat(double value) {
    const auto f = static_cast<float>(value);
    uint32_t v;
    std::memcpy(&v, &f, 4);
    putInt(static_cast<int32_t>(v));
  }
  void putVec(Vec3 v) {
    putFloat(v.x);
    putFloat(v.y);
    putFloat(v.z);
  }
  void putQuat(const Mat3& rot) {
    // Irrlicht builds its joint matrices from the conjugate of the stored rotation
    // (getMatrix_transposed), so the inverse rotation is what turns a bone the intended way.
    const Quat q = toQuat(rot);
    putFloat(q.w);
    putFloat(-q.x);
    putFloat(-q.y);
    putFloat(-q.z);
  }
  void putString(const std::string& s) {
    bytes.insert(bytes.end(), s.begin(), s.end());
    bytes.push_back(0);
  }

 private:
  std::vector<size_t> starts;
};

void writeNodeHeader(ChunkStream& out, const std::string& name, Vec3 pos) {
  out.putString(name);
  out.putVec(pos);
  out.putVec({1, 1, 1});
  out.putQuat(Mat3{});
}

void writeBone(ChunkStream& out, const Mesh& mesh, int index) {
  const Bone& bone = mesh.bones[index];
  out.open("NODE");
  writeNodeHeader(out, bone.name, bone.rest);
  out.open("BONE");
  for (size_t v = 0; v < mesh.vertices.size(); ++v)
    if (mesh.vertices[v].bone == index) {
      out.putInt(static_cast<int32_t>(v));
      out.putFloat(1.0);
    }
  out.close();
  if (!bone.keys.empty()) {
    out.open("KEYS");
    out.putInt(1 | 4);  // position and rotation
    for (const BoneKey& key : bone.keys) {
      out.putInt(key.frame + 1);  // the file counts frames from 1
      out.putVec(key.pos);
      out.putQuat(key.rot);
    }
    out.close();
  }
  for (size_t child = 0; child < mesh.bones.size(); ++child)
    if (mesh.bones[child].parent == index) writeBone(out, mesh, static_cast<int>(child));
  out.close();
}

}  // namespace

std::vector<unsigned char> encodeB3d(const Mesh& mesh) {
  ChunkStream out;
  out.open("BB3D");
  out.putInt(1);

  out.open("BRUS");
  out.putInt(0);  // no texture slots: the game assigns the texture
  out.putString("surface");
  for (int i = 0; i < 4; ++i) out.putFloat(1.0);
  out.putFloat(0.0);  // shininess
  out.putInt(1);      // blend: alpha
  out.putInt(0);      // fx: lit, no vertex colours
  out.close();

  out.open("NODE");
  writeNodeHeader(out, "root", {0, 0, 0});
  out.open("MESH");
  out.putInt(0);
  out.open("VRTS");
  out.putInt(1);  // normals, no colours
  out.putInt(1);
  out.putInt(2);
  for (const MeshVertex& v : mesh.vertices) {
    out.putVec(v.pos);
    out.putVec(v.normal);
    out.putFloat(v.u);
    out.putFloat(v.v);
  }
  out.close();
  out.open("TRIS");
  out.putInt(0);
  for (const auto& t : mesh.triangles)
    for (int i : t) out.putInt(i);
  out.close();
  out.close();  // MESH

  if (!mesh.bones.empty()) {
    out.open("ANIM");
    out.putInt(0);
    out.putInt(mesh.frameCount);
    out.putFloat(25.0);
    out.close();
    for (size_t b = 0; b < mesh.bones.size(); ++b)
      if (mesh.bones[b].parent < 0) writeBone(out, mesh, static_cast<int>(b));
  }
  out.close();  // NODE
  out.close();  // BB3D
  return out.bytes;
}

bool writeB3d(const Mesh& mesh, const std::string& path) {
  const std::vector<unsigned char> bytes = encodeB3d(mesh);
  FILE* file = std::fopen(path.c_str(), "wb");
  bool ok = file && std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  if (file && std::fclose(file) != 0) ok = false;
  if (!ok) std::fprintf(stderr, "cannot write %s\n", path.c_str());
  return ok;
}
