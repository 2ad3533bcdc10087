# shellcheck shell=bash
# Sourced by the benchmarks that need a window: starts a virtual X display at
# 1920 x 1080 on a free number with a window manager as on a desktop, exports
# DISPLAY, and adds both processes to the caller's array pids (its clean-up
# ends them).
display=90
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do
    display=$((display + 1))
done
Xvfb ":$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
export DISPLAY=":$display"
for _ in $(seq 100); do
    xdotool getdisplaygeometry >/dev/null 2>&1 && break
    sleep 0.05
done
openbox >/dev/null 2>&1 &
pids+=($!)
