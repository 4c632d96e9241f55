// Byte-level checks of one shipped configuration table: what the game's reader
// silently gets wrong (a byte-order mark glued to the first column name, line
// feeds taken as text, an unquoted comma splitting a cell) is caught here.
#pragma once

#include <string>
#include <vector>

namespace catalogue_check {

// Problems of the file's bytes, one line each, naming the file and the line;
// empty when the table is well formed: no byte-order mark, every line ended by
// CR LF (the last one too), no blank line, a cell with a comma quoted, no
// other quote, and every line with as many cells as the header.
std::vector<std::string> checkTableBytes(const std::string& path);

// Joins problems for a test message.
std::string joined(const std::vector<std::string>& problems);

} // namespace catalogue_check
