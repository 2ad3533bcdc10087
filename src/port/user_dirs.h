// Where the player's own files go, after the XDG base-directory rules: an
// installed game cannot write beside its data, so scores, settings and
// screenshots live under the player's home.
#pragma once

#include <string>

// $XDG_CONFIG_HOME/nupurika, else ~/.config/nupurika (settings).
std::string user_config_dir();
// $XDG_DATA_HOME/nupurika, else ~/.local/share/nupurika (best score).
std::string user_data_dir();
// $XDG_PICTURES_DIR/nupurika, else the data folder's screenshots/.
std::string user_screenshot_dir();
