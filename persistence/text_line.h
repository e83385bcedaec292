#pragma once

#include <string>

/// Drops the carriage return that ends every line of a file written on a system with CR LF
/// line ends; the CR is not text. Every reader of the game's text files calls it on each line.
inline void dropCarriageReturn(std::string& line) {
  if (!line.empty() && line.back() == '\r') line.pop_back();
}
