// A file of the player's written whole or not at all: a temporary file
// beside it, synced, renamed over it, its missing folders made first.
#pragma once

#include <string>

// False (errno set) when it cannot be written; the old file then stays.
bool write_file_atomically(const std::string& path, const std::string& text);
