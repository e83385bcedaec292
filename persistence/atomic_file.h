#pragma once

#include <string>

/// Replaces a file's whole content so that a reader, and the file after a crash or a SIGKILL at
/// any moment, only ever sees the old content or the new one: the text goes to "<path>.tmp" in
/// the same folder, is flushed to the disk, then renamed over the file, and the folder is
/// flushed so the rename itself survives a power cut. A temporary file left by a killed writer
/// is never read (nothing opens "*.tmp") and is replaced by the next write. A symbolic link at
/// `path` is replaced by the file, never written through. Writers in one folder take turns (a
/// lock on the folder), so two running games cannot fill the same temporary file. The folder is
/// never created; false when the new content could not be put in place (the old content is
/// then untouched and no temporary file is left behind).
bool writeFileAtomically(const std::string& path, const std::string& content);
