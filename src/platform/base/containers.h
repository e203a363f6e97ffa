#pragma once

#include <cstdint>
#include <iterator>
#include <vector>

// Lookups that answer null instead of failing, and selections that point at what they select.
namespace brim {

/// Lists lent out and taken back with their room, for work that runs at every event and may run inside itself: each
/// borrower has a list of its own, and once as many have borrowed at once as ever will, lending allocates nothing.
template <class T>
class ListLender {
public:
    class Loan {
    public:
        explicit Loan(ListLender& lender) : _lender(lender) {
            if (!lender._spare.empty()) {
                _list = std::move(lender._spare.back());
                lender._spare.pop_back();
            }
        }
        Loan(const Loan&) = delete;
        ~Loan() {
            _list.clear();
            _lender._spare.push_back(std::move(_list));
        }

        std::vector<T>& operator*() { return _list; }
        std::vector<T>* operator->() { return &_list; }

    private:
        ListLender& _lender;
        std::vector<T> _list;
    };

    Loan lend() { return Loan(*this); }

private:
    std::vector<std::vector<T>> _spare;
};

template <class Map, class Key>
auto* findValue(Map& map, const Key& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

/// For an index that may be anything.
template <class List>
auto* findAt(List& list, int64_t index) {
    return index >= 0 && index < std::ssize(list) ? &list[static_cast<size_t>(index)] : nullptr;
}

/// The first element whose field has the value: `findBy(cards, &Card::sId, key)`.
template <class List, class Field, class Value>
auto findBy(List& list, Field field, const Value& value) -> decltype(&*list.begin()) {
    for (auto& element : list)
        if (element.*field == value)
            return &element;
    return nullptr;
}

template <class List, class Predicate>
auto pointersTo(const List& list, Predicate isWanted) {
    std::vector<const typename List::value_type*> wanted;
    for (const auto& element : list)
        if (isWanted(element))
            wanted.push_back(&element);
    return wanted;
}

/// In the order of the map's keys.
template <class Map, class Predicate>
auto valuesOf(const Map& map, Predicate isWanted) {
    std::vector<const typename Map::mapped_type*> wanted;
    for (const auto& [key, value] : map)
        if (isWanted(value))
            wanted.push_back(&value);
    return wanted;
}

template <class Map>
auto valuesOf(const Map& map) {
    return valuesOf(map, [](const auto&) { return true; });
}

template <class Map, class Predicate>
int countValues(const Map& map, Predicate isWanted) {
    int count = 0;
    for (const auto& [key, value] : map)
        count += isWanted(value) ? 1 : 0;
    return count;
}

/// Stores each element under its own id, in the place of an older one: `storeBy(mines, vMines, &Mine::nPos)`.
template <class Map, class List, class Field>
void storeBy(Map& map, const List& list, Field id) {
    for (const auto& element : list)
        map[element.*id] = element;
}

} // namespace brim
