// The page's loading queue (kit_web_background.cpp), for its clock.
#pragma once

// Runs queued jobs, oldest first, while one as long as the longest so far
// would still end by deadline_ms (on emscripten_get_now's clock).
void background_run_until(double deadline_ms);
