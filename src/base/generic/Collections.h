#pragma once

#include <fmt/core.h>
#include <map>
#include <memory>
#include <ranges>
#include <stdexcept>
#include <vector>

namespace Qel::Generic {

// A pair or a triple. QelTuple("apple", 3) deduces its types.
template <class T1 = void, class T2 = void, class T3 = void> struct QelTuple {
    T1 First{};
    T2 Second{};
    T3 Third{};
};
template <class T1, class T2> struct QelTuple<T1, T2, void> {
    T1 First{};
    T2 Second{};
};
template <class... T> QelTuple(T...) -> QelTuple<T...>;

// The same as a function: QelTuple<>::New("apple", 3).
template <> struct QelTuple<> {
    template <class... T> static QelTuple<T...> New(T... items) { return {std::move(items)...}; }
};

// A read-only view of a map, which shows the changes that the map's maker goes on making.
template <class TKey, class TValue> class ImmutableDictionary {
public:
    using Map = std::map<TKey, TValue>;

    explicit ImmutableDictionary(std::shared_ptr<const Map> inner) : _innerDicionary(std::move(inner)) {}

    // Throws std::out_of_range for a missing key.
    const TValue& operator[](const TKey& key) const { return _innerDicionary->at(key); }
    // Null for a missing key.
    const TValue* TryGetValue(const TKey& key) const { return ContainsKey(key) ? &_innerDicionary->at(key) : nullptr; }
    bool ContainsKey(const TKey& key) const { return _innerDicionary->contains(key); }
    int Count() const { return static_cast<int>(_innerDicionary->size()); }
    auto Keys() const { return std::views::keys(*_innerDicionary); }
    auto Values() const { return std::views::values(*_innerDicionary); }
    auto begin() const { return _innerDicionary->begin(); }
    auto end() const { return _innerDicionary->end(); }

private:
    std::shared_ptr<const Map> _innerDicionary;
};

// A map from a key to its values, in the order added. The Fetch calls take values out, and throw std::out_of_range
// for a missing key; a key leaves with its last value.
template <class Key, class Value> class MultiValueDictionary : public std::map<Key, std::vector<Value>> {
public:
    void Add(const Key& key, Value value) { (*this)[key].push_back(std::move(value)); }

    std::vector<Value> FetchAll(const Key& key) { return std::move(this->extract(Require(key)).mapped()); }

    Value FetchFirst(const Key& key) {
        const auto entry = Require(key);
        std::vector<Value>& values = entry->second;
        Value first = std::move(values.at(0));
        values.erase(values.begin());
        if (values.empty())
            this->erase(entry);
        return first;
    }

private:
    auto Require(const Key& key) {
        const auto entry = this->find(key);
        if (entry == this->end())
            throw std::out_of_range(fmt::format("The key '{}' was not present", key));
        return entry;
    }
};

}
