#pragma once

#include <functional>
#include <iterator>
#include <optional>

namespace Qel::Generic {

// A lazy range that can be walked any number of times. Each walk gets a new cursor from `start`, and calls it once
// for each element, until it gives nothing.
template <class T> class Sequence {
public:
    using Cursor = std::function<std::optional<T>()>;

    class Iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        explicit Iterator(Cursor cursor) : _cursor(std::move(cursor)), _current(_cursor()) {}

        const T& operator*() const { return *_current; }
        Iterator& operator++() {
            _current = _cursor();
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return !_current; }

    private:
        Cursor _cursor;
        std::optional<T> _current;
    };

    explicit Sequence(std::function<Cursor()> start) : _start(std::move(start)) {}

    Iterator begin() const { return Iterator(_start()); }
    std::default_sentinel_t end() const { return {}; }

private:
    std::function<Cursor()> _start;
};

}
