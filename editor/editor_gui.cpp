/*
 * Converts editor GUI text and checks and extracts level names, and builds the editor's three
 * windows. buildEditorGui first removes any windows already carrying those ids, so repeated calls
 * leave one copy of each. It then fills the toolbox list from the definition files, and
 * fillDefinitionList restores the working directory it changed.
 */
#include "editor/editor_gui.h"

#include "shell/game.h"

using namespace irr;

std::string narrowText(const wchar_t* text) {
  std::string narrow;
  if (!text) return narrow;
  // Characters above 255 lose their high byte, so U+0141 becomes 'A' (0x41).
  for (; *text; ++text) narrow += char(*text & 0xFF);
  return narrow;
}

bool isSafeLevelName(const std::string& name) {
  return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos;
}

std::string levelNameOfFile(const std::string& file) {
  // The minimum of five characters leaves at least one before ".kgl", and the check is
  // case-sensitive. For "LvlDat/one.kgl", the slash is at 6, start is 7, and the length is 14 - 4
  // - 7 = 3, giving "one".
  if (file.size() < 5 || file.compare(file.size() - 4, 4, ".kgl") != 0) return {};
  const size_t slash = file.find_last_of("/\\");
  const size_t start = slash == std::string::npos ? 0 : slash + 1;
  return file.substr(start, file.size() - 4 - start);
}

void Game::buildEditorGui() {
  using namespace editor_ids;
  gui::IGUIElement* root = guiEnvironment->getRootGUIElement();
  // Removing the old windows keeps each id unique, so later id lookups find the new elements.
  for (s32 id : {fileWindow, toolboxWindow, levelWindow})
    if (gui::IGUIElement* window = root->getElementFromId(id, false)) window->remove();

  gui::IGUIWindow* file =
      guiEnvironment->addWindow(core::rect<s32>(50, 100, 155, 200), false, L"File", 0, fileWindow);
  guiEnvironment->addButton(core::rect<s32>(5, 25, 52, 40), file, saveButton, L"Save", L"Save the level");
  guiEnvironment->addButton(core::rect<s32>(53, 25, 100, 40), file, loadButton, L"Load", L"Load the level");
  guiEnvironment->addEditBox(L"filename", core::rect<s32>(5, 43, 80, 56), true, file, fileNameBox);
  guiEnvironment->addButton(core::rect<s32>(5, 60, 100, 75), file, testButton, L"Test",
                            L"Run the level.  This will modify the data; be sure to save first!");
  guiEnvironment->addButton(core::rect<s32>(5, 78, 52, 93), file, clearButton, L"Clear",
                            L"Clear the current level's data");
  guiEnvironment->addButton(core::rect<s32>(53, 78, 100, 93), file, exitButton, L"Exit", L"Exit Edit Mode");
  guiEnvironment->addButton(core::rect<s32>(81, 43, 100, 56), file, selectFileButton, L"<<", L"Select file");

  gui::IGUIWindow* toolbox =
      guiEnvironment->addWindow(core::rect<s32>(500, 200, 600, 400), false, L"Toolbox", 0, toolboxWindow);
  guiEnvironment->addEditBox(L"nodename", core::rect<s32>(5, 25, 95, 40), true, toolbox, nodeNameBox);
  gui::IGUIListBox* list =
      guiEnvironment->addListBox(core::rect<s32>(5, 40, 95, 175), toolbox, definitionList, true);
  // The box starts in the current snapToGrid state.
  guiEnvironment->addCheckBox(snapToGrid, core::rect<s32>(5, 180, 95, 195), toolbox, snapCheckBox,
                              L"Snap to grid");

  gui::IGUIWindow* level =
      guiEnvironment->addWindow(core::rect<s32>(400, 50, 550, 100), false, L"Level", 0, levelWindow);
  guiEnvironment->addEditBox(L"nextLevel", core::rect<s32>(5, 25, 95, 40), true, level, nextLevelBox);
  guiEnvironment->addButton(core::rect<s32>(97, 25, 145, 40), level, changeButton, L"Change",
                            L"Update next level name");

  fillDefinitionList(list);
}

void Game::fillDefinitionList(gui::IGUIListBox* listBox) {
  listBox->clear();
  io::IFileSystem* files = device->getFileSystem();
  // The directory is restored even when the change fails. In that case the list stays empty.
  const io::path previous = files->getWorkingDirectory();
  if (files->changeWorkingDirectoryTo("NdeDat/")) {
    io::IFileList* entries = files->createFileList();
    for (u32 i = 0; i < entries->getFileCount(); ++i) {
      if (entries->isDirectory(i)) continue;
      const io::path& name = entries->getFileName(i);
      // Only ".kgn" files are listed (case-sensitive), shown without the extension.
      if (name.size() < 4 || name.subString(name.size() - 4, 4) != ".kgn") continue;
      listBox->addItem(core::stringw(name.subString(0, name.size() - 4)).c_str());
    }
    entries->drop();
  }
  files->changeWorkingDirectoryTo(previous);
}
