/*
 * Lists every generated asset of the game folder as a file name paired with the code that makes
 * it: mesh files with mesh builders, texture files with image builders, and node definitions with
 * their physical numbers and collision outlines. The mesh and texture lists hold std::function
 * builders, so building a list creates no mesh or image; each is made only when a caller invokes
 * its build. The definitions name their mesh and texture by file, and every such name they use
 * appears in the first two lists. Three local helpers generate the outlines those definitions
 * carry.
 */
#include "catalog.h"

#include <cmath>

// Some entries wrap a builder in a lambda to bind its arguments: RockA and RockB call the one rock
// builder with different seeds and sizes, and Dune1 and Dune2 call the one dune builder with seed,
// length, width and height. Entries that need no arguments store the function itself.
std::vector<MeshSpec> meshCatalog() {
  return {
      {"PlayerHoverTank.b3d", playerHoverTankMesh},
      {"PigTank.b3d", pigTankMesh},
      {"EnemyHoverTank.b3d", enemyHoverTankMesh},
      {"EnemyDozer.b3d", enemyDozerMesh},
      {"EnemyTurret.b3d", enemyTurretMesh},
      {"EnemyMGTurret.b3d", enemyMgTurretMesh},
      {"EnemyBossTank.b3d", bossTankMesh},
      {"Blower.b3d", blowerMesh},
      {"Crate.b3d", crateMesh},
      {"Container.b3d", containerMesh},
      {"Door.b3d", doorMesh},
      {"Wall.b3d", wallMesh},
      {"WallRubble.b3d", wallRubbleMesh},
      {"RockA.b3d", [] { return rockMesh(7, 1.2); }},
      {"RockB.b3d", [] { return rockMesh(19, 2.2); }},
      {"Barrier.b3d", barrierMesh},
      {"Bunker.b3d", bunkerMesh},
      {"BladePost.b3d", bladePostMesh},
      {"Dune1.b3d", [] { return duneMesh(3, 14, 8, 2.2); }},
      {"Dune2.b3d", [] { return duneMesh(8, 22, 10, 3.4); }},
      {"Cactus.b3d", cactusMesh},
      {"Palm.b3d", palmMesh},
      {"Wreck.b3d", wreckMesh},
      {"Fence.b3d", fenceMesh},
      {"Tent.b3d", tentMesh},
      {"Plane.b3d", planeMesh},
      {"Mine.b3d", mineMesh},
      {"SpikeTrap.b3d", spikeTrapMesh},
      {"SpinningBlade.b3d", spinningBladeMesh},
      {"WreckingBall.b3d", wreckingBallMesh},
      {"Coil.b3d", coilMesh},
      {"Floater.b3d", floaterMesh},
      {"Character.b3d", characterMesh},
      {"Flagpole.b3d", flagpoleMesh},
      {"Shell.b3d", shellMesh},
      {"bit.b3d", bitMesh},
      {"Flag.b3d", flagMesh},
      {"Pilot.b3d", pilotMesh},
      {"General.b3d", generalMesh},
  };
}

// The twelve fixed entries come first, then six sky faces, then one entry per name from
// effectTextureNames, which makes 12 + 6 + 22 = 40 entries.
std::vector<TextureSpec> textureCatalog() {
  std::vector<TextureSpec> textures = {
      {"Palette.jpg", paletteTexture},
      {"PlayerTank.jpg", [] { return familyTexture(TextureFamily::player); }},
      {"EnemyArmour.jpg", [] { return familyTexture(TextureFamily::enemy); }},
      {"Structures.jpg", [] { return familyTexture(TextureFamily::structures); }},
      {"Nature.jpg", [] { return familyTexture(TextureFamily::nature); }},
      {"Hazards.jpg", [] { return familyTexture(TextureFamily::hazards); }},
      {"Figures.jpg", [] { return familyTexture(TextureFamily::figures); }},
      {"UVmap_PigTank.jpg", pigTexture},
      {"ContactShadow.jpg", contactShadowTexture},
      {"burnt.jpg", burntTexture},
      {"EnemyFlag.jpg", [] { return flagTexture(false); }},
      {"GdFlag.jpg", [] { return flagTexture(true); }},
  };
  // The order must follow skyFace's face numbers as declared in the header: face 2, for instance,
  // becomes SBoxDesertWest.jpg and its builder calls skyFace(2).
  const char* skyNames[6] = {"Top", "Bottom", "West", "East", "North", "South"};
  // Capturing face by value gives each builder its own face number, which it keeps after the loop
  // has ended.
  for (int face = 0; face < 6; ++face)
    textures.push_back(
        {std::string("SBoxDesert") + skyNames[face] + ".jpg", [face] { return skyFace(face); }});
  // The name is captured by copy because the vector returned by effectTextureNames is a temporary
  // that is destroyed when the loop ends, well before any build runs; effectTexture maps the name
  // back to its image.
  for (const std::string& name : effectTextureNames())
    textures.push_back({name, [name] { return effectTexture(name); }});
  return textures;
}

namespace {

// Returns `sides` points on a circle of radius r in order of increasing angle, each angle shifted
// by half a step, so that for an even count edges rather than vertices face the +x and -x
// directions. A count of zero or less gives an empty list, which a definition reads as the mesh
// footprint.
std::vector<std::array<double, 2>> circle(double r, int sides) {
  std::vector<std::array<double, 2>> points;
  for (int i = 0; i < sides; ++i) {
    const double a = 2 * kPi * (i + 0.5) / sides;
    // Multiplying by 1000, rounding and dividing keeps three decimals: for circle(0.95, 8) the
    // first angle is 22.5 degrees, so 0.877686 and 0.363549 become the point (0.878, 0.364).
    points.push_back({std::round(r * std::cos(a) * 1000) / 1000, std::round(r * std::sin(a) * 1000) / 1000});
  }
  return points;
}

// hw and hl are half extents along x and y, and the corners run in increasing angle from (-hw,
// -hl); rectangle(0.1, 0.1) for the flag is therefore a 0.2 by 0.2 square.
std::vector<std::array<double, 2>> rectangle(double hw, double hl) {
  return {{-hw, -hl}, {hw, -hl}, {hw, hl}, {-hw, hl}};
}

// A rectangle of half extents hw and hl with its +y corners cut off: the sides run straight up to
// 0.72 hl, then bevel in to x = ±0.62 hw at y = hl. hull(0.7, 1.0) gives (-0.7, -1), (0.7, -1),
// (0.7, 0.72), (0.434, 1), (-0.434, 1), (-0.7, 0.72).
std::vector<std::array<double, 2>> hull(double hw, double hl) {
  return {{-hw, -hl}, {hw, -hl}, {hw, hl * 0.72}, {hw * 0.62, hl}, {-hw * 0.62, hl}, {-hw, hl * 0.72}};
}

}  // namespace

// Each row fills DefinitionSpec in declaration order: name, type, mesh file, texture file, then
// shininess, mass, bounce, grip, drag, spinDrag and outline. The container, for example, has mass
// 3.0, drag 9 and spinDrag 6. Several rows share a type or a mesh, and an empty {} outline falls
// back to the mesh footprint.
std::vector<DefinitionSpec> definitionCatalog() {
  // Each family of objects wears its own painted atlas (same swatch cells, own wear and detail).
  const std::string player = "PlayerTank.jpg", enemy = "EnemyArmour.jpg", structures = "Structures.jpg",
                    nature = "Nature.jpg", hazards = "Hazards.jpg", figures = "Figures.jpg";
  // The flag row names EnemyFlag.jpg directly rather than a family atlas. The mine and the
  // wrecking ball give their outlines as literal point lists rather than through circle.
  return {
      {"PlayerHoverTank", "PlayerHoverTank", "PlayerHoverTank.b3d", player, 30, 1.0, 0.4, 0.5, 1, 0.5,
       hull(0.7, 1.0)},
      {"PlayerHoverTankB", "PlayerHoverTankB", "PlayerHoverTank.b3d", player, 30, 1.0, 0.4, 0.5, 1, 0.5,
       hull(0.7, 1.0)},
      {"EnemyHoverTank", "EnemyHoverTank", "EnemyHoverTank.b3d", enemy, 30, 1.2, 0.4, 0.5, 1, 0.5,
       hull(0.75, 1.1)},
      {"EnemyHover", "EnemyHoverTank", "EnemyHoverTank.b3d", enemy, 30, 1.2, 0.4, 0.5, 1, 0.5,
       hull(0.75, 1.1)},
      {"EnemyDozer", "EnemyDozer", "EnemyDozer.b3d", enemy, 20, 1.5, 0.3, 0.5, 1, 0.5, {}},
      {"EnemyTurret", "EnemyTurret", "EnemyTurret.b3d", enemy, 30, 2.0, 0.3, 0.5, 1, 0.5, circle(0.95, 8)},
      {"EnemyMGTurret", "EnemyMGTurret", "EnemyMGTurret.b3d", enemy, 30, 2.0, 0.3, 0.5, 1, 0.5,
       circle(0.95, 8)},
      {"EnemyBossTank", "EnemyBossTank", "EnemyBossTank.b3d", enemy, 40, 5.0, 0.3, 0.5, 1, 0.5,
       hull(1.9, 2.6)},
      {"Blower", "Blower", "Blower.b3d", enemy, 20, 3.0, 0.3, 0.5, 1, 0.5, {}},
      {"Crate", "Crate", "Crate.b3d", structures, 10, 0.5, 0.4, 0.5, 1, 0.5, {}},
      {"container", "Crate", "Container.b3d", structures, 10, 3.0, 0.3, 0.5, 9, 6, {}},
      {"Door", "Door", "Door.b3d", structures, 20, 1.5, 0.3, 0.5, 1, 4, {}},
      {"Wall", "DestructableWall", "Wall.b3d", structures, 10, 5.0, 0.3, 0.5, 1, 0.5, {}},
      {"smallWallDestroyed", "Scenery", "WallRubble.b3d", structures, 10, 5.0, 0.3, 0.5, 1, 0.5, {}},
      {"RockA", "Obstacle", "RockA.b3d", nature, 5, 5.0, 0.4, 0.5, 1, 0.5, {}},
      {"RockB", "Obstacle", "RockB.b3d", nature, 5, 5.0, 0.4, 0.5, 1, 0.5, {}},
      {"Barrier", "Obstacle", "Barrier.b3d", structures, 10, 5.0, 0.4, 0.5, 1, 0.5, {}},
      {"Bunker", "Obstacle", "Bunker.b3d", structures, 10, 5.0, 0.3, 0.5, 1, 0.5, {}},
      {"bladePost", "Obstacle", "BladePost.b3d", structures, 30, 5.0, 0.3, 0.5, 1, 0.5, circle(0.45, 8)},
      {"Dune1", "Scenery", "Dune1.b3d", nature, 0, 5.0, 0.3, 0.5, 1, 0.5, {}},
      {"Dune2", "Scenery", "Dune2.b3d", nature, 0, 5.0, 0.3, 0.5, 1, 0.5, {}},
      {"Cactus", "Obstacle", "Cactus.b3d", nature, 5, 5.0, 0.4, 0.5, 1, 0.5, circle(0.3, 6)},
      {"Palm", "Obstacle", "Palm.b3d", nature, 5, 5.0, 0.4, 0.5, 1, 0.5, circle(0.25, 6)},
      {"Wreck", "Obstacle", "Wreck.b3d", structures, 20, 5.0, 0.3, 0.5, 1, 0.5, {}},
      {"Fence", "Obstacle", "Fence.b3d", structures, 10, 5.0, 0.4, 0.5, 1, 0.5, {}},
      {"Tent", "Obstacle", "Tent.b3d", structures, 0, 5.0, 0.3, 0.5, 1, 0.5, rectangle(1.3, 1.75)},
      {"Plane", "Plane", "Plane.b3d", enemy, 30, 1.0, 0.3, 0.5, 1, 0.5, {}},
      // The mine's beacon and the wrecking ball's hoist are only seen: the bodies stay the charge
      // and the ball.
      {"Mine",
       "Mine",
       "Mine.b3d",
       hazards,
       30,
       0.3,
       0.3,
       0.5,
       0.6,
       0.5,
       {{-0.285, 0.093},
        {-0.285, -0.093},
        {-0.176, -0.243},
        {0, -0.3},
        {0.176, -0.243},
        {0.285, -0.093},
        {0.176, 0.243},
        {0, 0.3},
        {-0.176, 0.243}}},
      {"SpikeTrap", "SpikeTrap", "SpikeTrap.b3d", hazards, 40, 5.0, 0.3, 0.5, 1, 0.5, {}},
      {"SpinningBlade", "SpinningBlade", "SpinningBlade.b3d", hazards, 40, 2.0, 0.5, 0.5, 1, 0.5, {}},
      {"WreckingBall",
       "WreckingBall",
       "WreckingBall.b3d",
       hazards,
       40,
       3.0,
       0.5,
       0.5,
       2,
       1.5,
       {{-0.761, 0.247},
        {-0.761, -0.247},
        {-0.47, -0.647},
        {0, -0.8},
        {0.47, -0.647},
        {0.761, -0.247},
        {0.47, 0.647},
        {0, 0.8},
        {-0.47, 0.647}}},
      {"Coil", "Coil", "Coil.b3d", hazards, 40, 5.0, 0.3, 0.5, 1, 0.5, {}},
      {"Floater", "Floater", "Floater.b3d", hazards, 20, 0.4, 0.5, 0.5, 1, 0.5, {}},
      {"Character", "Character", "Character.b3d", figures, 10, 0.6, 0.5, 0.5, 1, 0.5, {}},
      {"Flagpole", "Flagpole", "Flagpole.b3d", structures, 30, 5.0, 0.3, 0.5, 1, 0.5, {}},
      {"shell", "Projectile", "Shell.b3d", hazards, 40, 0.2, 0.3, 0.5, 0.05, 0.5, {}},
      {"flag", "Flag", "Flag.b3d", "EnemyFlag.jpg", 0, 0.1, 0.3, 0.5, 1, 0.5, rectangle(0.1, 0.1)},
      {"pilot", "Pilot", "Pilot.b3d", figures, 10, 0.1, 0.3, 0.5, 1, 0.5, rectangle(0.2, 0.2)},
      {"general", "BigBad", "General.b3d", figures, 10, 0.1, 0.3, 0.5, 1, 0.5, rectangle(0.3, 0.3)},
  };
}
