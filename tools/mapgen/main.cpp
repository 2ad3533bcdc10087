// Compiles one stage-map source into the comma-separated file the game reads.
//   nupurika_mapgen --legend data/maps/legend.txt --out build/data/map/map1.dat data/maps/map1.txt
// Any problem is printed as file:line:column and the exit status is 1, so a
// broken map fails the build; a stale output is removed rather than kept.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "map_source.h"

namespace {

// Takes the bytes unchanged, so carriage returns reach split_lines, which strips them. An empty
// file still counts as read and leaves text empty; false means that the file could not be opened.
bool read_file(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}

int usage() {
    std::cerr << "usage: nupurika_mapgen --legend LEGEND --out OUTPUT SOURCE\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::string legend_path, out_path, source_path;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option given last, without its value, falls through both tests and ends in usage()
        // because it starts with '-'. So does a second source path.
        if (arg == "--legend" && i + 1 < argc)
            legend_path = argv[++i];
        else if (arg == "--out" && i + 1 < argc)
            out_path = argv[++i];
        else if (!arg.empty() && arg[0] != '-' && source_path.empty())
            source_path = arg;
        else
            return usage();
    }
    if (legend_path.empty() || out_path.empty() || source_path.empty()) return usage();

    std::string legend_text, source_text;
    if (!read_file(legend_path, legend_text)) {
        std::cerr << legend_path << ": cannot read the legend\n";
        return 1;
    }
    if (!read_file(source_path, source_text)) {
        std::cerr << source_path << ": cannot read the map source\n";
        return 1;
    }
    std::error_code ignored;
    // The old output goes before anything is compiled, so a failure further down leaves none
    // behind. A first build has nothing to remove, hence the ignored error.
    std::filesystem::remove(out_path, ignored);

    std::vector<MapError> errors;
    Legend legend;
    CompiledMap map;
    // The || stops at a bad legend, so no map is compiled against half-read entries and the
    // messages concern the legend alone.
    if (!parse_legend(legend_path, legend_text, legend, errors) ||
        !compile_map(source_path, source_text, legend, map, errors)) {
        for (const MapError& e : errors)
            std::cerr << e.message << "\n";
        return 1;
    }

    const std::filesystem::path out(out_path);
    if (out.has_parent_path()) std::filesystem::create_directories(out.parent_path(), ignored);
    const std::string temp = out_path + ".tmp";
    {
        std::ofstream file(temp, std::ios::binary);
        file << map_file_text(map);
        if (!file) {
            std::cerr << out_path << ": cannot write\n";
            return 1;
        }
    }
    // The block above has closed the stream by now, so its buffer is written out before the file
    // takes its final name.
    std::filesystem::rename(temp, out_path);
    return 0;
}
