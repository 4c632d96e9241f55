/*
 * Keeps a list of owed rewards as one settings string and pays them out. No copy is held in
 * memory: each operation splits the string afresh, and a change joins it and stores it again. An
 * entry is written by owe or put, looked up by find, paid by credit and dropped by forget. What
 * protects against a loss or a double payment is the order of clearing, crediting and flushing,
 * which differs by kind.
 */
#include "GameData/OwedRewards.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "GameData/SeedInfoManager.h"
#include "GameData/SuitDataManager.h"
#include "GameData/VirtualCurrencyManager.h"
#include "VimbaFramework/Util/StringHelper.h"
#include "engine/base/Log.h"
#include "engine/platform/Settings.h"

namespace {

// A whole decimal number in [low, high]; false for anything else.
bool parseNumber(const std::string& text, long low, long high, long* out) {
    if (text.empty()) return false;
    // strtol reports overflow through errno and does not reset it, so an old error would otherwise
    // reject a good number. Text such as "12x" is caught by the end pointer, which stops at the x.
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || value < low || value > high) return false;
    *out = value;
    return true;
}

} // namespace

std::vector<std::string> OwedRewards::pieces() {
    std::vector<std::string> out;
    const std::string stored = engine::Settings::instance().getString(kKey, "");
    if (stored.empty()) return out;
    std::vector<std::string> split;
    StringHelper::split(stored, ";", &split);
    for (const std::string& piece : split)
        if (!piece.empty()) out.push_back(piece);
    return out;
}

void OwedRewards::storePieces(const std::vector<std::string>& list) {
    engine::Settings& settings = engine::Settings::instance();
    // No entries means no key; pieces() reads a missing key as an empty list.
    if (list.empty()) {
        settings.remove(kKey);
        return;
    }
    std::string joined;
    for (const std::string& piece : list) {
        if (!joined.empty()) joined += ";";
        joined += piece;
    }
    settings.setString(kKey, joined);
}

// Without a "|" the find gives npos and the whole piece is the source, so even a damaged piece can
// be matched, replaced or forgotten.
std::string OwedRewards::sourceOf(const std::string& piece) { return piece.substr(0, piece.find('|')); }

// The entry is filled in after the last check, so a refused piece leaves it unchanged.
// "wheel|2|1|2001003|-1" reads as one seed of id 2001003 whose count is not noted yet.
bool OwedRewards::parse(const std::string& piece, Entry* entry) {
    std::vector<std::string> fields;
    StringHelper::split(piece, "|", &fields);
    if (fields.size() != 5 || fields[0].empty()) return false;
    long kind = 0, amount = 0, id = 0, before = 0;
    // GOLD and ITEM bound the accepted kinds: a kind numbered above ITEM is unreadable until this
    // range grows. The other limits make the casts below lossless.
    if (!parseNumber(fields[1], GOLD, ITEM, &kind) || !parseNumber(fields[2], -INT_MAX, INT_MAX, &amount) ||
        !parseNumber(fields[3], -1, LONG_MAX, &id) || !parseNumber(fields[4], -1, INT_MAX, &before))
        return false;
    // Only a seed count is owed a decrease (a seed spent); balances are owed gains.
    if (kind == SEED ? id < 0 : amount < 0) return false;
    if (kind == ITEM && id < 0) return false;
    entry->source = fields[0];
    entry->kind = static_cast<int>(kind);
    entry->amount = static_cast<int>(amount);
    entry->id = id;
    entry->before = static_cast<int>(before);
    return true;
}

// Nothing is escaped, so a source must contain neither "|" nor ";": either would split the piece
// in the wrong place when it is read back.
std::string OwedRewards::format(const Entry& entry) {
    return entry.source + "|" + std::to_string(entry.kind) + "|" + std::to_string(entry.amount) + "|" +
           std::to_string(entry.id) + "|" + std::to_string(entry.before);
}

void OwedRewards::owe(const std::string& source, Kind kind, int amount, long id) {
    std::vector<std::string> list = pieces();
    Entry entry;
    entry.source = source;
    entry.kind = kind;
    entry.amount = amount < 0 ? 0 : amount;
    // The id is kept for seeds only; an item is entered through oweItem, which stores its id. The
    // count before stays at -1, so creditSeed will note it.
    entry.id = kind == SEED ? id : -1;
    bool replaced = false;
    for (std::string& piece : list) {
        if (sourceOf(piece) != source) continue;
        // Replaced where it stands, whereas put moves the entry to the end.
        piece = format(entry);
        replaced = true;
    }
    if (!replaced) list.push_back(format(entry));
    storePieces(list);
}

void OwedRewards::put(const Entry& entry) {
    std::vector<std::string> list;
    for (const std::string& piece : pieces())
        if (sourceOf(piece) != entry.source) list.push_back(piece);
    list.push_back(format(entry));
    storePieces(list);
}

void OwedRewards::oweSeedChange(const std::string& source, int delta, long id, int before) {
    // A negative count becomes 0, because -1 would mean "not noted yet" and creditSeed would take
    // a new count.
    put(Entry{source, SEED, delta, id, before < 0 ? 0 : before});
}

void OwedRewards::oweItem(const std::string& source, long itemId) { put(Entry{source, ITEM, 1, itemId, -1}); }

// False covers both no entry and an unreadable one; isOwed tells the two apart, as credit does for
// its log.
bool OwedRewards::find(const std::string& source, Entry* entry) {
    for (const std::string& piece : pieces())
        if (sourceOf(piece) == source) return parse(piece, entry);
    return false;
}

bool OwedRewards::isOwed(const std::string& source) {
    for (const std::string& piece : pieces())
        if (sourceOf(piece) == source) return true;
    return false;
}

void OwedRewards::setAmount(const std::string& source, int amount) {
    Entry entry;
    // An unreadable entry is left as it is.
    if (!find(source, &entry)) return;
    owe(source, static_cast<Kind>(entry.kind), amount, entry.id);
    engine::Settings::instance().flush();
}

void OwedRewards::forget(const std::string& source) {
    std::vector<std::string> list = pieces();
    std::vector<std::string> kept;
    for (const std::string& piece : list)
        if (sourceOf(piece) != source) kept.push_back(piece);
    // Equal sizes mean nothing was dropped, and the store is not written.
    if (kept.size() != list.size()) storePieces(kept);
}

bool OwedRewards::creditSeed(const std::string& source) {
    Entry entry;
    if (!find(source, &entry) || entry.kind != SEED) return false;
    engine::Settings& settings = engine::Settings::instance();
    SeedInfoManager* seeds = SeedInfoManager::getInstance();
    if (!seeds->getSeedInfoByID(entry.id)) {
        engine::log("OwedRewards: the seed %ld of '%s' is not in the catalogue, nothing to credit", entry.id,
                    source.c_str());
        // A seed missing from the catalogue counts as settled: its entry is dropped and the caller
        // gets true, so it is not tried again at each launch.
        forget(source);
        settings.flush();
        return true;
    }
    const int count = seeds->getSeedCount(entry.id);
    // Say the count is 5 and one seed is owed: 5 is noted and flushed, then the update makes it 6.
    // After a cut before the update, the next run finds 5 equal to 5 and applies it; after a cut
    // behind the update, it finds 6 and just clears the entry.
    if (entry.before < 0) {
        // Noted first: a cut after the update below leaves a count that differs.
        entry.before = count;
        std::vector<std::string> list = pieces();
        for (std::string& piece : list)
            if (sourceOf(piece) == source) piece = format(entry);
        storePieces(list);
        settings.flush();
        seeds->syncSeedCountByID(entry.id, entry.amount);
    } else if (count == entry.before) {
        seeds->syncSeedCountByID(entry.id, entry.amount);
    }
    forget(source);
    settings.flush();
    return true;
}

bool OwedRewards::credit(const std::string& source, const char* reason) {
    Entry entry;
    if (!find(source, &entry)) {
        if (isOwed(source))
            engine::log("OwedRewards: the entry of '%s' cannot be read; it is kept", source.c_str());
        return false;
    }
    engine::log("OwedRewards: credits %d of kind %d (id %ld) owed by '%s': %s", entry.amount, entry.kind,
                entry.id, source.c_str(), reason);
    // Seeds do their own noting, clearing and flushing.
    if (entry.kind == SEED) return creditSeed(source);
    if (entry.kind == ITEM) {
        // Marking an owned item owned again changes nothing, so a cut before
        // the clearing below repeats nothing either.
        if (!SuitDataManager::getInstance()->unlockSuitComponentByID(entry.id)) {
            engine::log("OwedRewards: the item %ld of '%s' could not be unlocked; it stays owed", entry.id,
                        source.c_str());
            return false;
        }
        forget(source);
        engine::Settings::instance().flush();
        return true;
    }
    // Cleared before the balance is raised: in the reverse order, a cut in between would leave the
    // entry beside the paid amount, and the launch would pay it again.
    forget(source);
    // The balance's own write flushes the cleared entry with it.
    VirtualCurrencyManager::getInstance()->addVitrualCurrency(
        entry.kind == GOLD ? CURRENCY_GOLD : CURRENCY_DIAMOND, entry.amount);
    engine::Settings::instance().flush();
    return true;
}

int OwedRewards::creditAll() {
    // Entries are copied out before the first credit, since crediting rewrites the stored string.
    std::vector<Entry> noted, others;
    for (const std::string& piece : pieces()) {
        Entry entry;
        if (!parse(piece, &entry)) {
            engine::log("OwedRewards: an owed entry cannot be read and is kept: '%s'", piece.c_str());
            continue;
        }
        (entry.before >= 0 ? noted : others).push_back(entry);
    }
    // A noted seed entry first: its count before compares with the database
    // as its own update left it, before another entry of that seed changes it.
    int credited = 0;
    // Take a noted spend of -1 with count 5 and another entry of +1 for the same seed. Were the
    // second credited first, the count would be 6, the spend would look already applied and be
    // dropped.
    for (const std::vector<Entry>* list : {&noted, &others})
        for (const Entry& entry : *list)
            if (credit(entry.source, "still owed at launch")) ++credited;
    return credited;
}

std::vector<std::string> OwedRewards::sources() {
    std::vector<std::string> out;
    for (const std::string& piece : pieces()) out.push_back(sourceOf(piece));
    return out;
}
