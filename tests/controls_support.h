// The actions' default keys and pad buttons by the names the texts for the
// player write them with, for the tests that hold those texts to them.
#pragma once

#include <set>
#include <string>
#include <vector>

using Names = std::set<std::string>;

// What one control is given by default: an action, or the options screen.
struct Control {
    Names keys, buttons;
};

// Each action's, by KitAction, then the options screen's. Keys are named
// as the settings name them, buttons as the options screen does, but the
// d-pad's four are one "D-pad" where the arrows cannot be written.
std::vector<Control> default_controls();

bool is_key_name(const std::string& name);
bool is_button_name(const std::string& name);

// The names apart by spaces, for messages.
std::string names_text(const Names& names);
