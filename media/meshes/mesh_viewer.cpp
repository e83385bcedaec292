// Review tool: shows meshes (and the sky box) the way the chase camera sees them, one at a time,
// and captures each view with ImageMagick's `import` (the engine's own screenshot is black under Xvfb).
//
// Usage: dustrunner_mesh_viewer SCRIPT OUTDIR, run in the game folder. SCRIPT lines:
//   mesh LABEL MESHFILE TEXTUREFILE FRAME ANGLE [SHININESS]
//                                                 a mesh at a heading, with the camera 5 behind and 5 up,
//                                                 in the material the game gives an object of that
//                                                 shininess (its definition's fourth line)
//   also MESHFILE TEXTUREFILE FRAME [SHININESS]   a rider shown with the next mesh (pilot on its tank)
//   sky LABEL AZIMUTH ELEVATION                   the sky box from the origin (azimuth 0 = +y, 90 = +x)

#include <irrlicht.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace irr;

namespace {

constexpr u32 kWidth = 400, kHeight = 300;

/// The material the game gives every object built from a definition: a grey glow so no face goes
/// black, and a highlight that is fainter the broader it is.
void gameMaterial(scene::ISceneNode* node, float shininess) {
  if (node->getMaterialCount() == 0) return;
  video::SMaterial& material = node->getMaterial(0);
  material.AmbientColor = video::SColor(0, 150, 150, 150);
  material.EmissiveColor = video::SColor(0, 150, 150, 150);
  const float exponent = core::clamp(shininess, 0.0f, 128.0f);
  const u32 sheen = static_cast<u32>(core::min_(0.45f, exponent / 100.0f) * 255 + 0.5f);
  material.Shininess = exponent;
  material.SpecularColor = video::SColor(255, sheen, sheen, sheen);
}

void renderFrames(IrrlichtDevice* device, int count) {
  for (int i = 0; i < count && device->run(); ++i) {
    device->getVideoDriver()->beginScene(true, true, video::SColor(255, 40, 40, 48));
    device->getSceneManager()->drawAll();
    device->getVideoDriver()->endScene();
  }
}

bool capture(const std::string& path) {
  const std::string command = "import -window root -crop " + std::to_string(kWidth) + "x" +
                              std::to_string(kHeight) + "+0+0 +repage '" + path + "'";
  return std::system(command.c_str()) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s SCRIPT OUTDIR\n", argv[0]);
    return 2;
  }
  std::ifstream script(argv[1]);
  if (!script) {
    std::fprintf(stderr, "cannot read %s\n", argv[1]);
    return 1;
  }
  SIrrlichtCreationParameters params;
  params.DriverType = video::EDT_OPENGL;
  params.WindowSize = core::dimension2d<u32>(kWidth, kHeight);
  params.Bits = 24;
  params.LoggingLevel = ELL_ERROR;
  IrrlichtDevice* device = createDeviceEx(params);
  if (!device) {
    std::fprintf(stderr, "no OpenGL window (is DISPLAY set?)\n");
    return 1;
  }
  scene::ISceneManager* scene = device->getSceneManager();
  video::IVideoDriver* driver = device->getVideoDriver();
  // The game's light: one point light high over the field, no ambient light.
  scene->addLightSceneNode(0, core::vector3df(-40, 40, -200), video::SColorf(1, 1, 1, 1), 500);
  scene::ICameraSceneNode* camera =
      scene->addCameraSceneNode(0, core::vector3df(0, -5, -5), core::vector3df(0, 0, 0));
  camera->setUpVector(core::vector3df(0, 0, -1));
  scene::ISceneNode* sky = scene->addSkyBoxSceneNode(
      driver->getTexture("2dnImg/SBoxDesertTop.jpg"), driver->getTexture("2dnImg/SBoxDesertBottom.jpg"),
      driver->getTexture("2dnImg/SBoxDesertWest.jpg"), driver->getTexture("2dnImg/SBoxDesertEast.jpg"),
      driver->getTexture("2dnImg/SBoxDesertNorth.jpg"), driver->getTexture("2dnImg/SBoxDesertSouth.jpg"));
  sky->setRotation(core::vector3df(-90, 0, 0));
  sky->setMaterialFlag(video::EMF_LIGHTING, false);

  int index = 0, failures = 0;
  std::string line;
  std::vector<scene::IAnimatedMeshSceneNode*> riders;
  while (std::getline(script, line)) {
    std::istringstream in(line);
    std::string kind, label;
    in >> kind;
    if (kind == "also") {
      std::string meshFile, textureFile;
      float frame = 0, shininess = 10;
      in >> meshFile >> textureFile >> frame >> shininess;
      scene::IAnimatedMeshSceneNode* rider =
          scene->addAnimatedMeshSceneNode(scene->getMesh(meshFile.c_str()));
      if (!rider) {
        std::fprintf(stderr, "cannot load %s\n", meshFile.c_str());
        ++failures;
        continue;
      }
      rider->setMaterialTexture(0, driver->getTexture(textureFile.c_str()));
      gameMaterial(rider, shininess);
      rider->setAnimationSpeed(0);
      rider->setCurrentFrame(frame);
      if (meshFile.find("Flag.b3d") != std::string::npos) {
        rider->setMaterialFlag(video::EMF_BACK_FACE_CULLING, false);
        rider->setPosition(core::vector3df(0, 0, -5.3f));
      }
      riders.push_back(rider);
      continue;
    }
    in >> label;
    char name[256];
    std::snprintf(name, sizeof name, "%s/%03d_%s.png", argv[2], index++, label.c_str());
    if (kind == "mesh") {
      std::string meshFile, textureFile;
      float frame = 0, angle = 0, shininess = 20;
      in >> meshFile >> textureFile >> frame >> angle >> shininess;
      scene::IAnimatedMesh* mesh = scene->getMesh(meshFile.c_str());
      if (!mesh) {
        std::fprintf(stderr, "cannot load %s\n", meshFile.c_str());
        ++failures;
        continue;
      }
      scene::IAnimatedMeshSceneNode* node = scene->addAnimatedMeshSceneNode(mesh);
      node->setMaterialTexture(0, driver->getTexture(textureFile.c_str()));
      gameMaterial(node, shininess);
      node->setAnimationSpeed(0);
      node->setCurrentFrame(frame);
      node->setRotation(core::vector3df(0, 0, -angle));
      for (scene::IAnimatedMeshSceneNode* rider : riders) rider->setRotation(node->getRotation());
      // The flag node shows both faces of its cloth in the game; everything else keeps culling on,
      // so a face turned the wrong way shows up as a hole.
      if (meshFile.find("Flag.b3d") != std::string::npos)
        node->setMaterialFlag(video::EMF_BACK_FACE_CULLING, false);
      // Keep the chase camera's angle; back off for objects larger than a tank.
      const f32 radius = mesh->getBoundingBox().getExtent().getLength() / 2;
      const f32 scale = radius > 2.2f ? radius / 2.2f : 1.0f;
      node->updateAbsolutePosition();
      const core::vector3df target = node->getTransformedBoundingBox().getCenter();
      camera->setPosition(target + core::vector3df(0, -5 * scale, -5 * scale));
      camera->updateAbsolutePosition();
      camera->setTarget(target);
      // The chase camera's direction, zoomed in (the game's view angle is PI / 2.5) so details can be judged.
      camera->setFOV(core::PI / 6.0f);
      renderFrames(device, 3);
      if (!capture(name)) ++failures;
      node->remove();
      for (scene::IAnimatedMeshSceneNode* rider : riders) rider->remove();
      riders.clear();
    } else if (kind == "sky") {
      float azimuth = 0, elevation = 0;
      in >> azimuth >> elevation;
      const f32 a = azimuth * core::DEGTORAD, e = elevation * core::DEGTORAD;
      camera->setPosition(core::vector3df(0, 0, 0));
      camera->updateAbsolutePosition();
      camera->setTarget(core::vector3df(std::sin(a) * std::cos(e), std::cos(a) * std::cos(e), -std::sin(e)));
      camera->setFOV(core::PI / 2);
      renderFrames(device, 3);
      if (!capture(name)) ++failures;
    }
  }
  device->drop();
  return failures ? 1 : 0;
}
