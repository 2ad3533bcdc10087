// The player's own folders (the best score's, the settings', the
// screenshots') are made on first use, readable by the player alone.
#pragma once

#include <string>

// Creates the folder and any missing parents; new folders get mode 0700.
// False (with errno set) when it cannot be made.
bool make_user_dir(const std::string& path);
