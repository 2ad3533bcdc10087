// The map tile sheet, image/mapchip.png: one square picture per tile code, in
// code order, row by row. The game loads it, the asset generator draws it, the
// map compiler and the stage maps' notes speak of its codes; all take the
// numbers from here.
#pragma once

constexpr int TILE_SIZE = 32;          // side of a tile in px
constexpr int TILE_SHEET_COLUMNS = 16; // tiles a row of the sheet
constexpr int TILE_SHEET_ROWS = 12;
constexpr int TILE_IMAGES = TILE_SHEET_COLUMNS * TILE_SHEET_ROWS; // codes that have a picture
constexpr int SOLID_BELOW = 56; // tile codes below this are solid, the rest passable
