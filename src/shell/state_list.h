// Helpers for the state lists. Every subsystem lists its static state once,
// as X(type, name, start) lines; these macros turn a list into extern
// declarations, definitions with start values, and resets. The frame trace
// and the replay state hash walk the same lists (port/trace.cpp).
#pragma once

#define STATE_DECLARE(type, name, start) extern type name;
#define STATE_DEFINE(type, name, start) type name = start;
#define STATE_RESET(type, name, start) name = start;
#define FIELD_DECLARE(type, name, start) type name = start;
