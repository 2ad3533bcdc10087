// What must hold after every frame, whatever the files and the keys were:
// the scene is one of the three, every record lies inside its pool's rules
// and the grid, counters never go below zero, and nothing has been written
// into the grid's spare row pair and column.
#pragma once

#include <string>

// The first broken rule, as a readable sentence; empty when all hold.
std::string broken_invariant();
