// Reader of one configuration table (comma-separated, carriage-return lines,
// row 0 names the columns). The catalogue managers, the text table and the
// meta screens read their tables through it. A loaded file is kept as one
// buffer with the cells cut in place, not as a string per cell.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace vimbaFramework {

class CSVParse : public engine::Ref {
public:
    // A loaded reader handed to the autorelease pool, or null when the file
    // cannot be read.
    static CSVParse* create(const std::string& path, bool scrambled);

    ~CSVParse() override = default;

    // Appends the rows of the file behind those already held; false when no
    // bytes could be read.
    bool loadFile(const std::string& path, bool scrambled);
    // Parses bytes as loadFile does after reading them.
    void loadBytes(const char* bytes, std::size_t length);

    // Appends the cells of one line to the destination row.
    void split(std::vector<std::string>* row, std::string line);
    // From just after an opening quote: the cell up to the closing quote;
    // returns the closing quote's position + 1, or the opening quote's
    // position when there is none.
    std::size_t advquoted(const std::string& line, std::string* cell, std::size_t pos);
    // The cell up to the next separator; returns that separator's position
    // or the line's length.
    std::size_t advplain(const std::string& line, std::string* cell, std::size_t pos);

    uint64_t getRows() const { return _rows.size(); }
    // Cell of the row under the column named in row 0; "" when either is missing.
    const char* getDatas(uint32_t row, const char* name);
    // Index of the first cell of the row equal to name, or -1.
    int32_t findColsData(uint32_t row, const char* name);
    // The cell, or "" (never null) when the row or the cell does not exist.
    const char* getData(uint32_t row, uint32_t column);

protected:
    CSVParse() = default;

private:
    // A cell: its bytes at text[offset], ended by a NUL written there.
    struct Cell {
        uint32_t offset;
        uint32_t length;
    };
    // A row: its cells, _cells[first] onwards, inside the buffer at text.
    struct Row {
        const char* text;
        std::size_t first;
        std::size_t count;
    };

    // Cuts the lines of a buffer in place and keeps it.
    void cutBuffer(std::vector<uint8_t> buffer);
    void cutLine(char* line, std::size_t length);
    const char* cellText(uint32_t row, uint32_t column) const;

    std::string _separator = ",";
    // The bytes of each load: a later load adds buffers and leaves the
    // earlier ones (and the texts handed out) where they are.
    std::vector<std::vector<uint8_t>> _buffers;
    std::vector<Cell> _cells;
    std::vector<Row> _rows;
};

} // namespace vimbaFramework
