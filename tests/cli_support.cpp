/*
 * Runs a program through the shell and gives back its exit status and both output streams, with
 * helpers that write its input files and read what it leaves. run_nupurika passes through
 * run_program_in, which quotes each word, captures the streams in files of a temporary folder,
 * reads them back and removes that folder. A static object moves HOME to a temporary folder, and
 * programs started here inherit it through the environment.
 */
#include "cli_support.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A quote cannot be escaped inside single quotes, so each one closes the string, adds an escaped
// quote and opens it again: it's becomes 'it'\''s'.
std::string quote(const std::string& s) {
    std::string q = "'";
    for (char c : s)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

} // namespace

std::string make_temp_dir() {
    char pattern[] = "/tmp/nupurika-test-XXXXXX";
    const char* dir = mkdtemp(pattern);
    return dir ? dir : "/tmp";
}

namespace {
// Each test process has a home of its own, so the settings, best scores and
// pictures the program keeps for a player never land in the tester's own
// folders, and no test sees what another left there (the settings.ini that
// ends a first start, say). A test that names a folder itself still wins.
struct OwnHome {
    std::string dir = make_temp_dir();
    OwnHome() {
        setenv("HOME", dir.c_str(), 1);
        // By the XDG convention these take precedence over the folders under HOME, so a value from
        // the tester's session would lead outside it.
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_PICTURES_DIR"})
            unsetenv(name);
    }
    ~OwnHome() {
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
} own_home;
} // namespace

std::string fresh_data_folder() {
    const std::string dir = make_temp_dir();
    for (const char* part : {"image", "sound", "map"})
        std::filesystem::create_directory_symlink(std::filesystem::path(NUPURIKA_DATA_DIR) / part,
                                                  std::filesystem::path(dir) / part);
    return dir;
}

std::string read_file(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::ostringstream s;
    // A file that cannot be opened gives an empty string, the same as an empty file does.
    s << f.rdbuf();
    return s.str();
}

void write_file(const std::string& path, const std::string& text) {
    std::ofstream f(path, std::ios::binary);
    f << text;
}

std::vector<std::string> read_lines(const std::string& path) {
    std::vector<std::string> lines;
    std::ifstream f(path);
    for (std::string line; std::getline(f, line);)
        lines.push_back(line);
    return lines;
}

RunResult run_nupurika(const std::vector<std::string>& args) {
    return run_program_in(NUPURIKA_BIN, "", args);
}

RunResult run_program_in(const std::string& program, const std::string& folder,
                         const std::vector<std::string>& args) {
    const std::string dir = make_temp_dir();
    std::string command = folder.empty() ? "" : "cd " + quote(folder) + " && ";
    command += quote(program);
    for (const std::string& a : args)
        command += " " + quote(a);
    // Empty standard input keeps a program that reads it from waiting on the terminal.
    command += " >" + quote(dir + "/out") + " 2>" + quote(dir + "/err") + " </dev/null";
    const int raw = std::system(command.c_str());
    RunResult r;
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.out = read_file(dir + "/out");
    r.err = read_file(dir + "/err");
    std::system(("rm -rf " + quote(dir)).c_str());
    return r;
}

std::string json_member(const std::string& line, const std::string& name, size_t from) {
    const std::string key = "\"" + name + "\":";
    const size_t at = line.find(key, from);
    if (at == std::string::npos) return "";
    size_t i = at + key.size();
    int depth = 0;
    const size_t start = i;
    for (; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '[' || c == '{') ++depth;
        if (c == ']' || c == '}') {
            if (depth == 0) break;
            --depth;
        }
        // Commas inside brackets are part of the value: [15,15,15] comes back whole, since depth
        // is 1 at its commas.
        if (c == ',' && depth == 0) break;
    }
    return line.substr(start, i - start);
}

long json_number(const std::string& line, const std::string& name, size_t from) {
    const std::string text = json_member(line, name, from);
    return text.empty() ? -1 : std::atol(text.c_str());
}
