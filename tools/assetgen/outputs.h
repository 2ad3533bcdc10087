// The two halves of the data folder.
#pragma once

#include <string>

// image/..., contact_sheet.png and tiles.md under dir.
bool write_pictures(const std::string& dir);
// sound/... under dir.
bool write_sounds(const std::string& dir);
// icons/nupurika_<size>.png under dir: the application icon at every size.
bool write_icons(const std::string& dir);
