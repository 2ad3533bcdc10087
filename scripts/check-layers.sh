#!/usr/bin/env bash
# check-layers.sh [ROOT]: holds every #include "..." and #include <SDL...> of
# ROOT/src (default: this repository) to the rules in ROOT/src/layers.txt, and
# the "Layers, lowest first" line of ROOT/README.md to the order of the
# folders there. Prints each break as FILE:LINE: ... and exits 1, else prints
# one line and exits 0. Bash and awk only, as on a bare Debian.
set -euo pipefail
root=${1:-$(dirname "$0")/..}
cd "$root"
rules=src/layers.txt
[ -f "$rules" ] || { echo "check-layers: no $rules in $PWD" >&2; exit 2; }
mapfile -t sources < <(find src -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.c' \) | LC_ALL=C sort)
readme=README.md
[ -f "$readme" ] || readme=/dev/null

awk -v rules="$rules" -v readme="$readme" -v source_count="${#sources[@]}" '
function trim(s) { sub(/^[ \t]+/, "", s); sub(/[ \t]+$/, "", s); return s }
function fail(text) { print text; ++failures }
# Whether path is name or lies under it (name a folder or a single header).
function within(path, name) { return path == name || substr(path, 1, length(name) + 1) == name "/" }
# The longest folder with a line of its own that holds path; "" for none.
function folder_of(path,    i, best) {
    best = ""
    for (i = 1; i <= folder_count; ++i)
        if (within(path, folders[i]) && length(folders[i]) > length(best)) best = folders[i]
    return best
}
function in_list(path, list,    n, names, i) {
    n = split(list, names, " ")
    for (i = 1; i <= n; ++i)
        if (within(path, names[i])) return 1
    return 0
}
function may_include(folder, target,    owner) {
    owner = folder_of(target)
    if (owner == folder) return 1
    if (in_list(target, allowed[folder])) return 1
    return in_list(folder, special["game"]) && in_list(target, special["chief"])
}

FILENAME == rules {
    line = $0
    sub(/#.*/, "", line)
    line = trim(line)
    if (line == "") next
    colon = index(line, ":")
    if (colon == 0) { fail(rules ":" FNR ": expected FOLDER: NAME ..."); next }
    key = trim(substr(line, 1, colon - 1))
    value = trim(substr(line, colon + 1))
    gsub(/[ \t]+/, " ", value)
    if (key == "game" || key == "chief" || key == "sdl") { special[key] = special[key] " " value; next }
    if (key in allowed) { fail(rules ":" FNR ": folder " key " has a second line"); next }
    # Lowest first: every name must lie in a folder named above.
    n = split(value, names, " ")
    for (i = 1; i <= n; ++i) {
        owner = folder_of(names[i])
        if (owner == "")
            fail(rules ":" FNR ": folder " key " names " names[i] ", which no line above holds")
    }
    allowed[key] = value
    folders[++folder_count] = key
    top = key
    sub(/\/.*/, "", top)
    if (!(top in top_seen)) { top_seen[top] = 1; layer_order = layer_order " " top }
    next
}

FILENAME == readme {
    if (!collecting && index($0, "Layers, lowest first:")) {
        collecting = 1
        readme_line = FNR
        text = substr($0, index($0, "Layers, lowest first:") + length("Layers, lowest first:"))
    } else if (collecting && trim($0) == "") {
        collecting = 0
        readme_done = 1
    } else if (collecting) {
        text = text " " $0
    }
    next
}

FILENAME != current {
    current = FILENAME
    path = FILENAME
    sub(/^src\//, "", path)
    dir = path
    if (!sub(/\/[^\/]*$/, "", dir)) dir = "."
    folder = folder_of(path)
    if (folder == "") fail(FILENAME ": folder " dir " has no line in " rules)
}
/^[ \t]*#[ \t]*include[ \t]*"/ {
    target = $0
    sub(/^[^"]*"/, "", target)
    sub(/".*/, "", target)
    # A name without a folder is beside the file.
    if (index(target, "/") == 0) target = dir "/" target
    ++includes
    if (folder != "" && !may_include(folder, target))
        fail(FILENAME ":" FNR ": folder " folder " may not include " target)
}
/^[ \t]*#[ \t]*include[ \t]*<SDL/ {
    target = $0
    sub(/^[^<]*/, "", target)
    sub(/>.*/, ">", target)
    ++includes
    if (folder != "" && !in_list(folder, special["sdl"]))
        fail(FILENAME ":" FNR ": folder " folder " may not include " target)
}

END {
    # A chief header that was moved or renamed leaves its line stale.
    n = split(special["chief"], names, " ")
    for (i = 1; i <= n; ++i)
        if ((getline line < ("src/" names[i])) < 0) fail(rules ": the chief header " names[i] " is not in src/")
        else close("src/" names[i])
    # The picture in the README names the top folders in the order of the rules.
    if (readme != "/dev/null") {
        if (collecting) readme_done = 1
        sub(/\.([ \t].*)?$/, "", text)
        shown = ""
        while (match(text, /`[^`]*`/)) {
            name = substr(text, RSTART + 1, RLENGTH - 2)
            text = substr(text, RSTART + RLENGTH)
            if (name ~ /^[a-z_]+(\/[a-z_]+)*$/) shown = shown " " name
        }
        if (!readme_done)
            fail(readme ": no \"Layers, lowest first:\" line")
        else if (shown != layer_order)
            fail(readme ":" readme_line ": the layers read" shown ", but " rules " has" layer_order)
    }
    if (failures) exit 1
    printf "layers: %d includes in %d files keep the %d folders of %s\n", \
        includes, source_count, folder_count, rules
}
' "$rules" "$readme" "${sources[@]}"
