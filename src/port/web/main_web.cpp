// The program's entry in the browser. A run that yielded to the browser (the
// window's frame pacing, SDL's waits) comes back here long after the page's
// call to main returned, when the runtime no longer exits by itself, so the
// status is handed to the page here (under node main simply returns it).
#include <emscripten.h>

#include <cstdio>

#include "port/program.h"

int main(int argc, char** argv) {
    const int status = run_program(argc, argv);
    std::fflush(stdout);
    std::fflush(stderr);
    EM_ASM(
        {
            if (typeof Module.programEnded == 'function') Module.programEnded($0);
        },
        status);
    return status;
}
