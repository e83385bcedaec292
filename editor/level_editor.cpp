#include <cmath>

#include "editor/editor_gui.h"
#include "objects/game_node.h"
#include "shell/game.h"

using namespace irr;

namespace {

constexpr int kKeyDelete = 0x2E;
constexpr int kKeyF1 = 0x70;
constexpr int kKeyR = 0x52;

/// Text of a GUI element found anywhere below the root, or empty when it does not exist.
bool elementText(gui::IGUIEnvironment* gui, s32 id, std::string& text) {
  gui::IGUIElement* element = gui->getRootGUIElement()->getElementFromId(id, true);
  if (!element) return false;
  text = narrowText(element->getText());
  return true;
}

/// Takes the editor's three windows off the screen: the title and the play loop draw the GUI
/// too, and would otherwise show them over the menu or the level.
void removeEditorWindows(gui::IGUIEnvironment* gui) {
  using namespace editor_ids;
  for (s32 id : {fileWindow, toolboxWindow, levelWindow})
    if (gui::IGUIElement* window = gui->getRootGUIElement()->getElementFromId(id, false)) window->remove();
}

}  // namespace

void Game::runEditor() {
  editorMode = true;
  holding = false;
  heldNode = nullptr;
  editorDraw = true;
  editorDirectory = device->getFileSystem()->getWorkingDirectory();
  // Clicks and GUI events from the screens before belong to them, not to the editor.
  receiver.leftClicked = false;
  receiver.rightClicked = false;
  receiver.guiEventPending = false;
  buildEditorGui();

  cameraRig.position = {0, 0, -20.0};
  cameraRig.distance = 5.0;
  cameraRig.height = 5.0;
  cameraRig.angle = 0;
  cameraRig.orbitRate = 0;
  cameraRig.shake = 0;
  // Straight down onto the ground, +x to the right and +y up the screen.
  cameraRig.camera->setUpVector(core::vector3df(0, 1, 0));
  cameraRig.camera->setPosition(core::vector3df(0, 0, -20.0f));
  cameraRig.camera->setTarget(core::vector3df(0, 0, 0));
  device->getCursorControl()->setVisible(true);

  while (device->run() && editorMode) {
    if (debugMode) refreshDebugOverlay();
    scrollView();
    updateMouse();
    editorFrame();
    if (!editorMode) break;  // "Exit", or a test run that has already ended
    renderFrame();
  }
}

void Game::scrollView() {
  CameraRig& rig = cameraRig;
  const double mx = mouseRelative.X, my = mouseRelative.Y;
  auto aimCamera = [&] {
    rig.camera->setTarget(core::vector3df(f32(rig.position.X), f32(rig.position.Y), 0));
    rig.camera->setPosition(core::vector3df(f32(rig.position.X), f32(rig.position.Y), f32(rig.position.Z)));
  };
  const bool insideX = mx >= 0 && mx <= 1, insideY = my >= 0 && my <= 1;
  // Faster the closer the cursor is to an edge: at most 0.1 world units a frame.
  if (my >= 0 && my <= 0.1 && insideX) {
    rig.position.Y += 0.1 - my;
    aimCamera();
  } else if (my >= 0.9 && my <= 1 && insideX) {
    rig.position.Y -= my - 0.9;
    aimCamera();
  }
  if (mx >= 0 && mx <= 0.1 && insideY) {
    rig.position.X -= 0.1 - mx;
    aimCamera();
  } else if (mx >= 0.9 && mx <= 1 && insideY) {
    rig.position.X += mx - 0.9;
    aimCamera();
  }
  if (receiver.wheel != 0) {
    rig.position.Z += receiver.wheel;
    receiver.wheel = 0;
    rig.camera->setPosition(core::vector3df(f32(rig.position.X), f32(rig.position.Y), f32(rig.position.Z)));
  }
}

void Game::deleteHeldNode() {
  GameNode* node = heldNode;
  for (NodeList* list : {&activeNodes, &inactiveNodes, &sceneryNodes})
    for (int i = 0; i < list->count; ++i)
      if (list->nodes[i] == node) {
        // Nothing may keep pointing at it: not the controls, a host, an owner or the editor.
        forgetNode(node);
        list->removeKeepingOrder(i);
        holding = false;
        heldNode = nullptr;
        return;
      }
  holding = false;
  heldNode = nullptr;
}

void Game::editorFrame() {
  if (receiver.leftClicked && !receiver.guiEventPending) {
    if (holding) {
      holding = false;
      heldNode->syncSceneNode();
    } else {
      // Active before inactive before scenery, lower index first.
      for (NodeList* list : {&activeNodes, &inactiveNodes, &sceneryNodes}) {
        for (int i = 0; i < list->count && !holding; ++i)
          if (containsPoint(list->nodes[i], mouseWorld)) {
            heldNode = list->nodes[i];
            holding = true;
          }
        if (holding) break;
      }
    }
  }
  // The outline follows at once; the scene node only when the object is dropped.
  if (holding) {
    heldNode->position.X = mouseWorld.X;
    heldNode->position.Y = mouseWorld.Y;
  }
  if (receiver.rightClicked && !holding) {
    std::string definition;
    elementText(guiEnvironment, editor_ids::nodeNameBox, definition);
    createNode(definition, Vec3d(mouseWorld.X, mouseWorld.Y, 0), 0, nullptr);
  }
  if (holding) {
    if (receiver.isKeyDown(keyMap.turnRight)) heldNode->angle += 1.0;
    if (receiver.isKeyDown(keyMap.turnLeft)) heldNode->angle -= 1.0;
    if (receiver.isKeyDown(keyMap.fire)) heldNode->angle = std::trunc(heldNode->angle / 45) * 45;
    if (receiver.isKeyDown(kKeyDelete)) deleteHeldNode();
  }
  if (receiver.guiEventPending) handleEditorGuiEvent();
  // After "Exit" or a test run the windows are gone and the editor is over.
  if (editorMode && receiver.isKeyDown(kKeyF1)) buildEditorGui();
  if (editorMode && receiver.isKeyDown(kKeyR)) {
    cameraRig.position.X = 0;
    cameraRig.position.Y = 0;
    cameraRig.camera->setTarget(core::vector3df(0, 0, 0));
    cameraRig.camera->setPosition(core::vector3df(0, 0, f32(cameraRig.position.Z)));
  }
  receiver.endFrame(5);
}

void Game::handleEditorGuiEvent() {
  using namespace editor_ids;
  elementText(guiEnvironment, fileNameBox, editorFileName);
  switch (receiver.guiEventType) {
    case gui::EGET_BUTTON_CLICKED:
      switch (receiver.guiCallerId) {
        case saveButton:
        case loadButton:
          // A name with a slash would reach outside LvlDat, and no name at all names no file.
          if (!isSafeLevelName(editorFileName)) {
            guiEnvironment->addMessageBox(L"Level name",
                                          L"Type a level name without / or \\ in the box left of <<.", true,
                                          gui::EMBF_OK, 0, nameMessage);
          } else if (receiver.guiCallerId == saveButton) {
            saveLevel(editorFileName);
          } else {
            loadLevel(editorFileName);
          }
          break;
        case testButton:
          saveLevel("testBackup");
          removeEditorWindows(guiEnvironment);
          editorMode = false;
          holding = false;
          heldNode = nullptr;
          playLevel();
          break;
        case clearButton:
          clearLevel();
          break;
        case exitButton:
          removeEditorWindows(guiEnvironment);
          editorMode = false;
          break;
        case selectFileButton:
          // The dialog walks the working directory; the editor puts it back afterwards.
          editorDirectory = device->getFileSystem()->getWorkingDirectory();
          guiEnvironment->addFileOpenDialog(L"Select Level File", true, 0, fileDialog, true);
          break;
        case changeButton: {
          std::string next;
          if (elementText(guiEnvironment, nextLevelBox, next)) nextLevel = next;
          break;
        }
        default:
          break;
      }
      break;
    case gui::EGET_LISTBOX_CHANGED:
    case gui::EGET_LISTBOX_SELECTED_AGAIN:
      if (receiver.guiCallerId == definitionList) {
        gui::IGUIElement* root = guiEnvironment->getRootGUIElement();
        gui::IGUIListBox* list = static_cast<gui::IGUIListBox*>(root->getElementFromId(definitionList, true));
        gui::IGUIElement* name = root->getElementFromId(nodeNameBox, true);
        if (list && name && list->getSelected() >= 0)
          name->setText(list->getListItem(u32(list->getSelected())));
      }
      break;
    case gui::EGET_CHECKBOX_CHANGED:
      if (receiver.guiCallerId == snapCheckBox) snapToGrid = !snapToGrid;
      break;
    case gui::EGET_FILE_SELECTED:
    case gui::EGET_FILE_CHOOSE_DIALOG_CANCELLED:
      device->getFileSystem()->changeWorkingDirectoryTo(editorDirectory);
      if (receiver.guiEventType == gui::EGET_FILE_SELECTED) {
        const std::string level = levelNameOfFile(receiver.selectedFile);
        gui::IGUIElement* box = guiEnvironment->getRootGUIElement()->getElementFromId(fileNameBox, true);
        if (!level.empty() && box) {
          box->setText(core::stringw(level.c_str()).c_str());
          editorFileName = level;
        }
      }
      break;
    default:
      break;
  }
}
