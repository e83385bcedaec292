// Any text at all must read as some definition: no crash, no leak, no undefined behaviour.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "persistence/node_definition.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const NodeDefinition d = parseNodeDefinition(std::string(reinterpret_cast<const char*>(data), size));
  // The outline never outgrows its nine places, and its radius covers every vertex.
  if (d.shape.count < 0 || d.shape.count > Polygon::maxVertices) __builtin_trap();
  for (int i = 0; i < d.shape.count; ++i) {
    const double r = std::sqrt(d.shape.vx[i] * d.shape.vx[i] + d.shape.vy[i] * d.shape.vy[i]);
    if (r > d.shape.radius) __builtin_trap();
  }
  if (d.meshFile.compare(0, 7, "NdeMsh/") != 0 || d.textureFile.compare(0, 7, "2dnImg/") != 0)
    __builtin_trap();
  return 0;
}
