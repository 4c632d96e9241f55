#include "VimbaFramework/Util/CSVParse.h"

#include <cstring>

#include "VimbaFramework/Util/SecretUtility.h"
#include "engine/platform/Files.h"

namespace vimbaFramework {

namespace {

// The cutting rules on the bytes of one line, shared by the in-place reading
// of a file and by split, advquoted and advplain.

// From just after an opening quote: sets the cell's bytes and returns the
// closing quote's position + 1, or the opening quote's position (and an empty
// cell there) when there is none.
std::size_t quotedCell(const char* line, std::size_t length, std::size_t pos, std::size_t& begin,
                       std::size_t& end) {
    const void* close = pos < length ? std::memchr(line + pos, '"', length - pos) : nullptr;
    if (!close) {
        begin = end = pos - 1;
        return pos - 1;
    }
    begin = pos;
    end = static_cast<std::size_t>(static_cast<const char*>(close) - line);
    // The byte behind the closing quote is skipped by the caller as the
    // separator, whatever it is; tables rely on no escape for quotes.
    return end + 1;
}

// The cell up to the first byte that is one of the separator's; returns
// that position or the line's length.
std::size_t plainCell(const char* line, std::size_t length, const std::string& separator, std::size_t pos,
                      std::size_t& begin, std::size_t& end) {
    if (pos >= length) {
        begin = end = length;
        return length;
    }
    std::size_t found = length;
    if (separator.size() == 1) {
        const void* hit = std::memchr(line + pos, separator[0], length - pos);
        if (hit) found = static_cast<std::size_t>(static_cast<const char*>(hit) - line);
    } else {
        for (std::size_t i = pos; i < length && found == length; ++i)
            if (separator.find(line[i]) != std::string::npos) found = i;
    }
    begin = pos;
    end = found;
    return found;
}

// Calls cell(begin, end) for each cell of the line, in order. A cell ends at
// a separator, a closing quote, an opening quote without a closing one, or
// the line's end; the cutting never reads that byte again.
template <class OnCell>
void cutCells(const char* line, std::size_t length, const std::string& separator, OnCell cell) {
    if (length == 0) return;
    std::size_t pos = 0;
    for (;;) {
        std::size_t begin, end, next;
        if (pos < length && line[pos] == '"')
            next = quotedCell(line, length, pos + 1, begin, end);
        else
            next = plainCell(line, length, separator, pos, begin, end);
        cell(begin, end);
        if (next >= length) break;
        pos = next + 1;
    }
}

} // namespace

CSVParse* CSVParse::create(const std::string& path, bool scrambled) {
    return engine::initCreatedBy(new CSVParse(), &CSVParse::loadFile, path, scrambled);
}

bool CSVParse::loadFile(const std::string& path, bool scrambled) {
    std::vector<uint8_t> bytes;
    if (scrambled) {
        bytes = SecretUtility::encryptFile(path);
    } else {
        const engine::Files& files = engine::Files::instance();
        const std::string full = files.fullPath(path);
        if (!full.empty()) files.readBytes(full, bytes);
    }
    if (bytes.empty()) return false;
    cutBuffer(std::move(bytes));
    return true;
}

void CSVParse::loadBytes(const char* bytes, std::size_t length) {
    if (length == 0) return;
    cutBuffer(std::vector<uint8_t>(bytes, bytes + length));
}

void CSVParse::cutBuffer(std::vector<uint8_t> bytes) {
    // Rows and cells are counted from above first, so that neither list
    // grows (and copies itself) while the file is cut.
    std::size_t lines = 1, separators = 0;
    for (uint8_t b : bytes) {
        lines += b == '\r';
        separators += b == ',';
    }
    _rows.reserve(_rows.size() + lines);
    _cells.reserve(_cells.size() + lines + separators);

    // A moved vector keeps its bytes where they are, so the buffer stays put
    // while later buffers join the list.
    char* buffer = reinterpret_cast<char*>(bytes.data());
    const std::size_t length = bytes.size();
    _buffers.push_back(std::move(bytes));
    // Lines end at a carriage return only; the last line feed of a line (the
    // one of a CR LF pair starts the next line) is dropped.
    std::size_t start = 0;
    while (start < length) {
        char* line = buffer + start;
        const void* cr = std::memchr(line, '\r', length - start);
        std::size_t lineLength =
            cr ? static_cast<std::size_t>(static_cast<const char*>(cr) - line) : length - start;
        start += lineLength + 1;
        if (const void* lf = memrchr(line, '\n', lineLength)) {
            const std::size_t at = static_cast<std::size_t>(static_cast<const char*>(lf) - line);
            if (at == 0) {
                ++line; // the usual case: nothing to move
            } else {
                std::memmove(line + at, line + at + 1, lineLength - at - 1);
            }
            --lineLength;
        }
        if (line + lineLength == buffer + length) {
            // The last line, without a line end: no byte behind it for its
            // NUL, so it is cut in a copy of its own.
            std::vector<uint8_t> copy(line, line + lineLength);
            copy.push_back('\0');
            _buffers.push_back(std::move(copy));
            line = reinterpret_cast<char*>(_buffers.back().data());
        }
        if (lineLength > 0) cutLine(line, lineLength);
    }
}

void CSVParse::cutLine(char* line, std::size_t length) {
    const std::size_t first = _cells.size();
    // A cell ends at a separator, a quote or the line's end (the carriage
    // return, or the byte the line feed left), which the cutting has passed
    // for good: the cell's NUL goes there.
    cutCells(line, length, _separator, [&](std::size_t begin, std::size_t end) {
        line[end] = '\0';
        _cells.push_back({static_cast<uint32_t>(begin), static_cast<uint32_t>(end - begin)});
    });
    _rows.push_back({line, first, _cells.size() - first});
}

void CSVParse::split(std::vector<std::string>* row, std::string line) {
    cutCells(line.data(), line.size(), _separator,
             [&](std::size_t begin, std::size_t end) { row->emplace_back(line, begin, end - begin); });
}

std::size_t CSVParse::advquoted(const std::string& line, std::string* cell, std::size_t pos) {
    std::size_t begin, end;
    const std::size_t next = quotedCell(line.data(), line.size(), pos, begin, end);
    cell->assign(line, begin, end - begin);
    return next;
}

std::size_t CSVParse::advplain(const std::string& line, std::string* cell, std::size_t pos) {
    std::size_t begin, end;
    const std::size_t next = plainCell(line.data(), line.size(), _separator, pos, begin, end);
    cell->assign(line, begin, end - begin);
    return next;
}

const char* CSVParse::cellText(uint32_t row, uint32_t column) const {
    if (row >= _rows.size() || column >= _rows[row].count) return nullptr;
    const Row& r = _rows[row];
    return r.text + _cells[r.first + column].offset;
}

const char* CSVParse::getDatas(uint32_t row, const char* name) {
    return getData(row, static_cast<uint32_t>(findColsData(0, name)));
}

int32_t CSVParse::findColsData(uint32_t row, const char* name) {
    if (row >= _rows.size() || name == nullptr) return -1;
    const std::size_t length = std::strlen(name);
    const Row& r = _rows[row];
    for (std::size_t i = 0; i < r.count; ++i) {
        const Cell& cell = _cells[r.first + i];
        if (cell.length == length && std::memcmp(r.text + cell.offset, name, length) == 0)
            return static_cast<int32_t>(i);
    }
    return -1;
}

const char* CSVParse::getData(uint32_t row, uint32_t column) {
    const char* text = cellText(row, column);
    return text ? text : "";
}

} // namespace vimbaFramework
