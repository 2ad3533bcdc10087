// PLACEHOLDER until the world and movement work lands; delete each function
// as its real one is written, and this file when it is empty.
#include "world/world.h"

bool load_stage_map() { return true; }
int read_map_text(const char*, int) { return 0; }
void spawn_from_map() {}
void draw_stage() {}
void update_screen_position() {}
void init_platform(MovingPlatform&, int, int, int, int) {}
void move_platform(MovingPlatform&) {}
void draw_platform(const MovingPlatform&) {}
void land_on_platforms() {}
void init_pickup(Pickup&, int, int, int) {}
void draw_pickup(const Pickup&) {}
void reveal_hidden_block() {}
void bump_item_blocks() {}
void collect_pickups() {}
