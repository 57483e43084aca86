/*
 * Reads and writes a simple CSV dialect in which a comma inside a field is written as "," with its
 * quotes, and a quote is doubled. Text is split into rows, rows into fields, and the fields are
 * placed in a grid that is indexed by column first. GetJsonStringWithCsvFormat does the escaping
 * that SplitCsvLine undoes; the save functions write values as they are given.
 */
#include "platform/assets/CSVReader.h"

#include <algorithm>

#include "engine/core/Strings.h"
#include "engine/io/Files.h"
#include "framework/logging/CustomDebug.h"

namespace yard {
namespace {

constexpr std::string_view kQuote = "\"";
constexpr std::string_view kEscapedQuote = "\"\"";
constexpr std::string_view kEscapedComma = "\",\"";

std::string FormatLine(std::string_view key, std::string_view value) {
    return std::string(key).append(",").append(value).append("\n");
}

} // namespace

std::vector<std::string> CSVReader::SplitCsvGridByRows(std::string_view csvText) {
    std::vector<std::string> rows = strings::Split(csvText, '\n');
    // The key drops a row wherever it stands in it, not only at the start.
    std::erase_if(rows, [](const std::string& row) { return strings::Contains(row, COMMENT_KEY); });
    return rows;
}

// Doubled quotes shrink to one first, and then a comma splits only if no quote precedes it. For
// a,b","c the comma after a splits, the one after the quote does not, and the fields are a and
// b,c.
std::vector<std::string> CSVReader::SplitCsvLine(std::string_view line) {
    const std::string text = strings::ReplaceAll(line, kEscapedQuote, kQuote);
    std::vector<std::string> fields;
    size_t start = 0;
    const auto takeFieldUpTo = [&](size_t end) {
        fields.push_back(strings::ReplaceAll(std::string_view(text).substr(start, end - start), kEscapedComma, ","));
        start = end + 1;
    };
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == ',' && (i == 0 || text[i - 1] != '"')) takeFieldUpTo(i);
    }
    // An empty line gives no fields at all, rather than one empty field.
    if (!text.empty()) takeFieldUpTo(text.size());
    return fields;
}

CSVReader::Grid CSVReader::SplitCsvGrid(std::string_view csvText) {
    std::vector<std::vector<std::string>> rows;
    size_t width = 0;
    for (const std::string& line : SplitCsvGridByRows(csvText)) {
        width = std::max(width, rows.emplace_back(SplitCsvLine(line)).size());
    }
    // One spare column and row stay empty at the end, as do the cells missing from short rows.
    // Rows "a,b" and "c" give a grid of 3 by 3 where grid[0][1] is c and grid[1][1] has no value.
    Grid grid(width + 1, Grid::value_type(rows.size() + 1));
    for (size_t row = 0; row < rows.size(); ++row) {
        for (size_t column = 0; column < rows[row].size(); ++column) grid[column][row] = std::move(rows[row][column]);
    }
    return grid;
}

// Leaves out the spare column and row, and skips rows whose first cell is empty.
void CSVReader::DebugOutputGrid(const Grid& grid) {
    if (grid.empty()) return;
    for (size_t row = 0; row + 1 < grid.front().size(); ++row) {
        if (grid.front()[row].value_or("").empty()) continue;
        std::string line;
        for (size_t column = 0; column + 1 < grid.size(); ++column) line += grid[column][row].value_or("") + ", ";
        CustomDebug::Log(line);
    }
}

std::string CSVReader::GetJsonStringWithCsvFormat(std::string_view json) {
    // Quotes must be doubled first, or those added around commas would be doubled too: "a",1
    // becomes ""a""","1.
    return strings::ReplaceAll(strings::ReplaceAll(json, kQuote, kEscapedQuote), ",", kEscapedComma);
}

void CSVReader::SaveCSV(const Entries& keysData, const std::filesystem::path& path) {
    std::string text;
    for (const auto& [key, value] : keysData) text += FormatLine(key, value);
    files::Write(path, text);
}

// Rewrites the whole file with the line added at its end; a missing file counts as empty. A key
// that is already there gets a second line.
void CSVReader::SaveLineToCSV(std::string_view key, std::string_view value, std::string_view fileName) {
    const std::string path = "Assets/Resources/Texts/" + std::string(fileName) + ".csv";
    files::Write(path, files::ReadIfExists(path).value_or("") + FormatLine(key, value));
}

} // namespace yard
