// Running the program as a player or tester would, and reading what it wrote.
#pragma once

#include <string>
#include <vector>

struct RunResult {
    int status = -1;      // exit status, or -1 when it did not exit normally
    std::string out, err; // standard output and error
};

// Runs the nupurika program with the given arguments (shell-quoted here).
RunResult run_nupurika(const std::vector<std::string>& args);
// Runs any copy of the program from the given working folder ("" = this one).
RunResult run_program_in(const std::string& program, const std::string& folder,
                         const std::vector<std::string>& args);

// A fresh empty folder under the system's temporary folder.
std::string make_temp_dir();

// A fresh data folder: the generated data linked in, no best score yet.
std::string fresh_data_folder();

std::string read_file(const std::string& path);
void write_file(const std::string& path, const std::string& text);
std::vector<std::string> read_lines(const std::string& path);

// The value of "name": in a JSON line (the first one at or after `from`), as
// raw text up to the next ',' or '}' at the same depth (good enough for
// numbers, booleans and short arrays); empty when there is none.
std::string json_member(const std::string& line, const std::string& name, size_t from = 0);
// The same member read as a whole number; -1 when there is none.
long json_number(const std::string& line, const std::string& name, size_t from = 0);
