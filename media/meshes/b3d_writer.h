#pragma once

#include <string>
#include <vector>

#include "mesh_builder.h"

/// Serialises a mesh in the Blitz3D .b3d layout that Irrlicht's loader reads:
/// BB3D { BRUS, NODE "root" { MESH { VRTS, TRIS }, [ANIM], [NODE bone { BONE, KEYS, NODE ... }] } }.
/// Textures are not named in the file: the game puts the definition's texture on the node.
std::vector<unsigned char> encodeB3d(const Mesh& mesh);

/// Writes encodeB3d(mesh) to `path`; false (with a message on stderr) when that fails.
bool writeB3d(const Mesh& mesh, const std::string& path);
