#pragma once

#include <irrlicht.h>

#include <string>

/// Ids of the level editor's GUI elements.
namespace editor_ids {
constexpr irr::s32 fileWindow = 100;
constexpr irr::s32 saveButton = 101;
constexpr irr::s32 loadButton = 102;
constexpr irr::s32 fileNameBox = 103;
constexpr irr::s32 testButton = 104;
constexpr irr::s32 clearButton = 105;
constexpr irr::s32 exitButton = 106;
constexpr irr::s32 selectFileButton = 107;
constexpr irr::s32 fileDialog = 108;
/// The message that refuses a level name.
constexpr irr::s32 nameMessage = 109;
constexpr irr::s32 toolboxWindow = 200;
constexpr irr::s32 nodeNameBox = 201;
constexpr irr::s32 definitionList = 202;
constexpr irr::s32 snapCheckBox = 203;
constexpr irr::s32 levelWindow = 300;
constexpr irr::s32 nextLevelBox = 301;
constexpr irr::s32 changeButton = 302;
}  // namespace editor_ids

/// Wide GUI text as 8-bit text, keeping the low byte of each character.
std::string narrowText(const wchar_t* text);
/// Whether a typed level name stays inside LvlDat: not empty, no slash or backslash.
bool isSafeLevelName(const std::string& name);
/// The level name of a file chosen in the file dialog ("dir/name.kgl" gives "name"), or
/// empty when the name is not a level file (at least five characters ending in ".kgl").
std::string levelNameOfFile(const std::string& file);
