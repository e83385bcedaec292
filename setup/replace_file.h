#pragma once

#include <string>

/// Replaces the file in the working directory so that it only ever holds its old content or
/// the new one, whatever moment the tool is stopped at: the text is written to "<name>.tmp",
/// flushed to the disk and renamed over the file, then the folder is flushed. The game never
/// reads the temporary name, and the next save replaces a leftover one. False with `errno` set
/// when the file could not be replaced; the old content is then untouched.
bool replaceFile(const std::string& name, const std::string& contents);
