/*
 * Builds the bar shown while watching a run: position, furthest frame, stage marks and label.
 */
#include "port/watch_bar.h"

#include <algorithm>
#include <cstdio>

#include "port/practice_times.h"

KitWatchBar watch_bar(const WatchPlayer& watch, const char* speed) {
    KitWatchBar bar;
    bar.frame = watch.frame;
    bar.reached = watch.reached;
    // Keeps the length at least 1 for an empty run.
    bar.last = std::max(1L, watch.run.last_frame);
    // Starts at 0 or below get no mark.
    for (long start : watch.stage_starts)
        if (start > 0 && bar.mark_count < KIT_WATCH_BAR_MARKS) bar.marks[bar.mark_count++] = start;
    std::snprintf(bar.label, sizeof bar.label, "WATCH %s %s / %s", speed,
                  practice_time_text(watch.frame).c_str(), practice_time_text(bar.last).c_str());
    return bar;
}
