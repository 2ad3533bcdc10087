/*
 * Cuts one section out of a longer text for comparison with the program's own lists. Both
 * functions look for a newline followed by the heading, so the heading must begin a line and have
 * a line before it. They then read on line by line until the section ends, and return an empty
 * list when the heading is not found.
 */
#include "text_tables.h"

#include <sstream>

std::vector<std::vector<std::string>> markdown_table_rows(const std::string& markdown,
                                                          const std::string& heading) {
    std::vector<std::vector<std::string>> rows;
    const size_t table = markdown.find("\n" + heading);
    if (table == std::string::npos) return rows;
    std::istringstream lines(markdown.substr(table + 1));
    std::string line;
    std::getline(lines, line); // the heading
    std::getline(lines, line); // the rule under it
    while (std::getline(lines, line) && line.rfind("| ", 0) == 0) {
        std::vector<std::string> cells;
        // A cell lies between two neighbouring bars: "| a | b |" has bars at 0, 4 and 8 and gives
        // "a" and "b". Text after the last bar is ignored.
        for (size_t bar = 0, next; (next = line.find('|', bar + 1)) != std::string::npos;) {
            const std::string cell = line.substr(bar + 1, next - bar - 1);
            const size_t first = cell.find_first_not_of(' ');
            // A blank cell has no first character to cut from, and substr would throw on npos.
            cells.push_back(first == std::string::npos
                                ? ""
                                : cell.substr(first, cell.find_last_not_of(' ') - first + 1));
            bar = next;
        }
        rows.push_back(cells);
    }
    return rows;
}

std::vector<std::string> help_paragraph(const std::string& help, const std::string& heading) {
    std::vector<std::string> paragraph;
    const size_t start = help.find("\n" + heading);
    if (start == std::string::npos) return paragraph;
    std::istringstream lines(help.substr(start + 1));
    std::string line;
    std::getline(lines, line); // the heading
    while (std::getline(lines, line) && !line.empty())
        paragraph.push_back(line);
    return paragraph;
}
