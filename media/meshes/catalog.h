#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "image.h"
#include "mesh_builder.h"

/// A mesh file of the game folder, relative to "NdeMsh/".
struct MeshSpec {
  std::string file;
  std::function<Mesh()> build;
};

/// A texture file of the game folder, relative to "2dnImg/".
struct TextureSpec {
  std::string file;
  std::function<Image()> build;
};

/// One node definition file "NdeDat/<name>.kgn". An empty outline means: the mesh footprint.
struct DefinitionSpec {
  std::string name, type, mesh, texture;
  double shininess, mass, bounce, grip, drag, spinDrag;
  std::vector<std::array<double, 2>> outline;
};

std::vector<MeshSpec> meshCatalog();
std::vector<TextureSpec> textureCatalog();
std::vector<DefinitionSpec> definitionCatalog();

// Builders, grouped by file.
Mesh playerHoverTankMesh();
Mesh pigTankMesh();
Mesh enemyHoverTankMesh();
Mesh enemyDozerMesh();
Mesh enemyTurretMesh();
Mesh enemyMgTurretMesh();
Mesh bossTankMesh();
Mesh blowerMesh();

Mesh crateMesh();
Mesh containerMesh();
Mesh doorMesh();
Mesh wallMesh();
Mesh wallRubbleMesh();
Mesh rockMesh(unsigned seed, double size);
Mesh barrierMesh();
Mesh bunkerMesh();
Mesh bladePostMesh();
Mesh duneMesh(unsigned seed, double length, double width, double height);
Mesh cactusMesh();
Mesh palmMesh();
Mesh wreckMesh();
Mesh fenceMesh();
Mesh tentMesh();
Mesh planeMesh();

Mesh mineMesh();
Mesh spikeTrapMesh();
Mesh spinningBladeMesh();
Mesh wreckingBallMesh();
Mesh coilMesh();
Mesh floaterMesh();
Mesh characterMesh();
Mesh flagpoleMesh();
Mesh shellMesh();
Mesh bitMesh();

Mesh flagMesh();
Mesh pilotMesh();
Mesh generalMesh();

Image paletteTexture();
/// The painted atlases, one per family of objects (see detailAtlas).
enum class TextureFamily { player, enemy, structures, nature, hazards, figures };
Image familyTexture(TextureFamily family);
Image pigTexture();
/// The soft blob laid under every object, multiplied onto the ground.
Image contactShadowTexture();
Image burntTexture();
Image flagTexture(bool player);
Image skyFace(int face);  ///< 0 top, 1 bottom, 2 west, 3 east, 4 north, 5 south
Image effectTexture(const std::string& name);
std::vector<std::string> effectTextureNames();
