// Frames played only to reach another frame are quiet (kit_set_quiet) for
// as long as one of these lives; one made inside another leaves the kit as
// it found it.
#pragma once

#include "kit/kit_port.h"

struct QuietFrames {
    bool was = kit_quiet();
    QuietFrames() { kit_set_quiet(true); }
    ~QuietFrames() { kit_set_quiet(was); }
    QuietFrames(const QuietFrames&) = delete;
    QuietFrames& operator=(const QuietFrames&) = delete;
};
