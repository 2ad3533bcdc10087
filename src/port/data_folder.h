// Where the game's data (image/, sound/, map/) is found at start.
#pragma once

#include <string>

enum class DataPlace {
    GIVEN,     // --data-dir: used as it is, even when files are missing
    WORKING,   // the working folder, because it holds image/
    INSTALLED, // ../share/nupurika from the program's folder
    BUILD,     // data/ beside the program, as the build lays it out
    NONE,      // none of the above: the program cannot run
};

// The folder that holds the running program; "" when it cannot be told.
std::string program_dir();

// Enters the data folder (changes the working folder to it): `given` when it
// is not empty, else the first of the working folder, the installed folder
// and the build's folder that holds image/. On failure returns NONE with a
// message naming every place tried, or GIVEN's folder that cannot be entered.
DataPlace enter_data_folder(const std::string& given, std::string& message);
