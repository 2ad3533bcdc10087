// A best score that could not be saved is said on screen as well as on
// standard error, so the player is never told nothing.
#pragma once

// Once per frame: while the last save has failed, the title carries a notice
// naming the folder that could not be written.
void show_save_notice();
