// A text of the catalogue records: either a localization id read from a table
// or the database, looked up in the language in use each time it is read (so
// a language switch shows at once, without reading the tables again), or a
// text set as it stands.
#pragma once

#include <string>

class LocalizedText {
public:
    LocalizedText() = default;
    // The text of a cell holding a localization id (decimal, read as atoi
    // reads it). An id the current table does not hold gives "" (logged once,
    // here) and stays "" after a switch.
    static LocalizedText fromId(const std::string& idText);
    // A text that is shown as it stands in every language.
    explicit LocalizedText(std::string text) : _text(std::move(text)) {}

    // The text now; valid until the next language switch or assignment.
    const std::string& str() const;

private:
    bool _hasId = false;
    int _id = 0;
    std::string _text;
};
