#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace yard {

/// Reads and writes simple tables of comma-separated texts. The dialect is its own: a comma inside a field is written
/// `","` and a double quote is written twice, while quoting a whole field means nothing.
class CSVReader {
public:
    /// Cells by column, then row. One column and one row of empty cells follow the data.
    using Grid = std::vector<std::vector<std::optional<std::string>>>;
    using Entries = std::vector<std::pair<std::string, std::string>>;

    /// A row that holds this anywhere is skipped.
    static constexpr std::string_view COMMENT_KEY = "[@comment]";

    /// Splits at line feeds only, and keeps empty rows.
    static std::vector<std::string> SplitCsvGridByRows(std::string_view csvText);
    /// A comma at the very end of the line stays part of the last field.
    static std::vector<std::string> SplitCsvLine(std::string_view line);
    static Grid SplitCsvGrid(std::string_view csvText);
    static void DebugOutputGrid(const Grid& grid);
    /// Escapes a JSON text so that `SplitCsvLine` reads it back as one field.
    static std::string GetJsonStringWithCsvFormat(std::string_view json);

    /// The two writers are authoring aids: they escape nothing, and their paths are relative to the working folder.
    static void SaveCSV(const Entries& keysData,
                        const std::filesystem::path& path = "Assets/Resources/Texts/Localisation/KeysData.csv");
    static void SaveLineToCSV(std::string_view key, std::string_view value, std::string_view fileName);
};

} // namespace yard
