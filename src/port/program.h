// The whole program: command line, start-up, the frame loop, shutdown.
#pragma once

// Returns the exit status: 0 normally, 2 for a bad option or input script,
// 1 when a stage map could not be opened, -1 when the kit cannot start.
int run_program(int argc, char** argv);
