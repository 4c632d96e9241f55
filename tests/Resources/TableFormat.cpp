#include "TableFormat.h"

#include <fstream>
#include <iterator>

namespace catalogue_check {

namespace {

// Cells of one line as the table format writes them; a problem when a quoted
// cell is not closed or not followed by a separator, or a quote stands inside
// a plain cell.
std::vector<std::string> cellsOf(const std::string& line, std::string* problem) {
    // `*problem` must come in empty, as the caller takes a non-empty one for a faulty line and
    // ignores the cells, which may then be incomplete.
    std::vector<std::string> cells;
    std::size_t pos = 0;
    for (;;) {
        std::string cell;
        // A quote opens a quoted cell only as its first character: a,"b,c",d gives a / b,c / d.
        // Doubled quotes are no escape here, so "a""b" closes at the second quote and is reported
        // for the text after it.
        if (pos < line.size() && line[pos] == '"') {
            const std::size_t close = line.find('"', pos + 1);
            if (close == std::string::npos) {
                *problem = "a quoted cell is not closed";
                return cells;
            }
            cell = line.substr(pos + 1, close - pos - 1);
            pos = close + 1;
            if (pos < line.size() && line[pos] != ',') {
                *problem = "a quoted cell is followed by text instead of a comma";
                return cells;
            }
            // The cell is closed properly, so splitting goes on, but the line still counts as
            // faulty.
            if (cell.find(',') == std::string::npos) *problem = "a cell without a comma is quoted";
        } else {
            const std::size_t comma = line.find(',', pos);
            const std::size_t end = comma == std::string::npos ? line.size() : comma;
            cell = line.substr(pos, end - pos);
            pos = end;
            if (cell.find('"') != std::string::npos) {
                *problem = "a plain cell holds a double quote";
                return cells;
            }
        }
        cells.push_back(cell);
        if (pos >= line.size()) break;
        ++pos; // the comma
        if (pos == line.size()) {
            cells.emplace_back(); // a trailing comma ends in an empty cell
            break;
        }
    }
    return cells;
}

} // namespace

std::vector<std::string> checkTableBytes(const std::string& path) {
    std::vector<std::string> problems;
    // Binary mode keeps CR LF as two bytes on every platform; a text-mode read on Windows would
    // hide the endings this check is about.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        problems.push_back(path + ": cannot be read");
        return problems;
    }
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.empty()) {
        problems.push_back(path + ": empty");
        return problems;
    }
    if (bytes.compare(0, 3, "\xEF\xBB\xBF") == 0)
        problems.push_back(path + ": starts with a byte-order mark");

    std::size_t header = 0;
    std::size_t start = 0;
    int number = 0;
    while (start < bytes.size()) {
        ++number;
        const std::string where = path + " line " + std::to_string(number) + ": ";
        const std::size_t cr = bytes.find('\r', start);
        const std::size_t lf = bytes.find('\n', start);
        if (lf != std::string::npos && (cr == std::string::npos || lf < cr)) {
            problems.push_back(where + "ends with a line feed alone");
            return problems;
        }
        // No line feed is left either, as the test above would have returned, so the rest of the
        // file is an unended line.
        if (cr == std::string::npos) {
            problems.push_back(where + "the last line has no CR LF");
            return problems;
        }
        if (cr + 1 >= bytes.size() || bytes[cr + 1] != '\n') {
            problems.push_back(where + "ends with a carriage return alone");
            return problems;
        }
        const std::string line = bytes.substr(start, cr - start);
        // After the last CR LF this equals the file's size and ends the loop, so a proper ending
        // is not taken for a blank line.
        start = cr + 2;
        if (line.empty()) {
            problems.push_back(where + "is blank");
            continue;
        }
        std::string problem;
        const std::vector<std::string> cells = cellsOf(line, &problem);
        if (!problem.empty()) {
            problems.push_back(where + problem);
            continue;
        }
        if (number == 1)
            header = cells.size();
        else if (cells.size() != header)
            problems.push_back(where + std::to_string(cells.size()) + " cells under a header of " +
                               std::to_string(header));
    }
    return problems;
}

std::string joined(const std::vector<std::string>& problems) {
    std::string out;
    for (const std::string& p : problems) out += p + "\n";
    return out;
}

} // namespace catalogue_check
