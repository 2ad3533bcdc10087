// PLACEHOLDER until the screens land; delete each function as its real one
// is written, and this file when it is empty.
#include "screens/screens.h"

void run_title() {}
void run_interlude() {}
void run_ending() {}
void draw_menu_actor(MenuActor&) {}
void load_hi_score() {}
void save_hi_score() {}
