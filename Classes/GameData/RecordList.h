// The one owning list of a manager's records: it keeps every record it is
// given until the record is removed or the list goes, finds them by id and
// hands out plain pointers that callers only borrow. Ids may repeat (a table
// with two rows of one id); lookups then say which of them they mean.
#pragma once

#include <algorithm>
#include <cstddef>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace gamedata {

template <class T, class Id>
class RecordList {
public:
    RecordList() = default;
    RecordList(const RecordList&) = delete;
    RecordList& operator=(const RecordList&) = delete;

    // Keeps the record under the id, after the ones already held.
    T* add(const Id& id, std::unique_ptr<T> record) {
        T* kept = record.get();
        if (!kept) return nullptr;
        _owned.push_back(std::move(record));
        _order.push_back(kept);
        _index.emplace(id, kept);
        return kept;
    }
    // Keeps the record unless one with the id is held already (the first
    // row of an id wins); null, and the record dropped, then.
    T* addFirst(const Id& id, std::unique_ptr<T> record) {
        if (find(id)) return nullptr;
        return add(id, std::move(record));
    }

    // The first record kept with the id, or null.
    T* find(const Id& id) const {
        const auto found = _index.find(id);
        return found == _index.end() ? nullptr : found->second;
    }
    // The last record kept with the id, or null.
    T* findLast(const Id& id) const {
        const auto range = _index.equal_range(id);
        return range.first == range.second ? nullptr : std::prev(range.second)->second;
    }
    // Every record with the id, in the order kept.
    std::vector<T*> findAll(const Id& id) const {
        std::vector<T*> records;
        const auto range = _index.equal_range(id);
        for (auto it = range.first; it != range.second; ++it) records.push_back(it->second);
        return records;
    }

    // Every record in the order kept (or as sorted since).
    const std::vector<T*>& all() const { return _order; }
    // Every record ascending by id; equal ids in the order kept.
    std::vector<T*> byId() const {
        std::vector<T*> records;
        records.reserve(_index.size());
        for (const auto& entry : _index) records.push_back(entry.second);
        return records;
    }
    // Reorders all(); records of equal rank keep their order.
    template <class Less>
    void stableSort(Less less) {
        std::stable_sort(_order.begin(), _order.end(), less);
    }

    // Deletes the record; false when the list does not hold it.
    bool remove(const T* record) {
        const auto owned =
            std::find_if(_owned.begin(), _owned.end(),
                         [record](const std::unique_ptr<T>& held) { return held.get() == record; });
        if (owned == _owned.end()) return false;
        _order.erase(std::remove(_order.begin(), _order.end(), record), _order.end());
        for (auto it = _index.begin(); it != _index.end(); ++it) {
            if (it->second != record) continue;
            _index.erase(it);
            break;
        }
        _owned.erase(owned);
        return true;
    }
    void clear() {
        _index.clear();
        _order.clear();
        _owned.clear();
    }

    std::size_t size() const { return _order.size(); }
    bool empty() const { return _order.empty(); }

private:
    std::vector<std::unique_ptr<T>> _owned;
    std::vector<T*> _order;
    std::multimap<Id, T*> _index;
};

} // namespace gamedata
