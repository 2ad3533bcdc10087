// The texts that tests hold to the program's own lists: a table of
// README.md, a paragraph of --help.
#pragma once

#include <string>
#include <vector>

// The cells of each row under the rule of the markdown table whose heading
// line starts with `heading` ("| hotkey |"), without the bars and the spaces
// around them; no rows when there is no such table.
std::vector<std::vector<std::string>> markdown_table_rows(const std::string& markdown,
                                                          const std::string& heading);

// The lines of the --help paragraph under the line that starts with
// `heading` ("Hotkeys"), up to the blank line that ends it.
std::vector<std::string> help_paragraph(const std::string& help, const std::string& heading);
