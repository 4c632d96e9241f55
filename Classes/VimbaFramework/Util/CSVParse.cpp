#include "VimbaFramework/Util/CSVParse.h"

#include <cstring>

#include "VimbaFramework/Util/SecretUtility.h"
#include "engine/platform/Files.h"

namespace vimbaFramework {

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
    loadBytes(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return true;
}

void CSVParse::loadBytes(const char* bytes, std::size_t length) {
    // Lines end at a carriage return only; the line feed of a CR LF pair
    // starts the next line and is dropped there.
    std::size_t start = 0;
    while (start < length) {
        const void* cr = std::memchr(bytes + start, '\r', length - start);
        const std::size_t end = cr ? static_cast<std::size_t>(static_cast<const char*>(cr) - bytes) : length;
        std::string line(bytes + start, end - start);
        start = end + 1;
        const std::size_t lf = line.rfind('\n');
        if (lf != std::string::npos) line.erase(lf, 1);
        if (line.empty()) continue;
        std::vector<std::string> row;
        split(&row, std::move(line));
        _rows.push_back(std::move(row));
    }
}

void CSVParse::split(std::vector<std::string>* row, std::string line) {
    const std::size_t length = line.size();
    if (length == 0) return;
    std::size_t pos = 0;
    for (;;) {
        std::string cell;
        std::size_t end;
        if (pos < length && line[pos] == '"')
            end = advquoted(line, &cell, pos + 1);
        else
            end = advplain(line, &cell, pos);
        row->push_back(std::move(cell));
        if (end >= length) break;
        pos = end + 1;
    }
}

std::size_t CSVParse::advquoted(const std::string& line, std::string* cell, std::size_t pos) {
    cell->clear();
    const std::size_t close = line.find('"', pos);
    if (close == std::string::npos) return pos - 1;
    cell->assign(line, pos, close - pos);
    // The byte behind the closing quote is skipped by the caller as the
    // separator, whatever it is; tables rely on no escape for quotes.
    return close + 1;
}

std::size_t CSVParse::advplain(const std::string& line, std::string* cell, std::size_t pos) {
    std::size_t end = line.size();
    if (pos < line.size()) {
        const std::size_t found = line.find_first_of(_separator, pos);
        if (found != std::string::npos) end = found;
        cell->assign(line, pos, end - pos);
    } else {
        cell->clear();
    }
    return end;
}

const char* CSVParse::getDatas(uint32_t row, const char* name) {
    return getData(row, static_cast<uint32_t>(findColsData(0, name)));
}

int32_t CSVParse::findColsData(uint32_t row, const char* name) {
    if (row >= _rows.size() || name == nullptr) return -1;
    const std::vector<std::string>& cells = _rows[row];
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (cells[i] == name) return static_cast<int32_t>(i);
    }
    return -1;
}

const char* CSVParse::getData(uint32_t row, uint32_t column) {
    if (row >= _rows.size() || column >= _rows[row].size()) return "";
    return _rows[row][column].c_str();
}

} // namespace vimbaFramework
