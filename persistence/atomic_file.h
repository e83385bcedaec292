#pragma once

#include <string>

/// Replaces a file's whole content without ever leaving it half-written: the text goes to a
/// temporary file beside it, which is then renamed over the old one. A crash or a full disk
/// during the write keeps the previous content. The folder is never created; false when the
/// file could not be written (the old content is then untouched).
bool writeFileAtomically(const std::string& path, const std::string& content);
