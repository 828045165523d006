#pragma once

#include "platform/core/Log.h"
#include "platform/scene/Node.h"

#include <ranges>

// Operations on something that may be missing: a pointer, an optional, a shared_ptr or a Ref. Each group is an inline
// namespace. Functions are handed the value itself, never a missing one.
namespace Qel::Generic::Monads {

namespace Detail {

// A collection, or null for a missing one.
template <class Source> auto* Collection(Source& source) {
    if constexpr (std::ranges::range<Source>)
        return &source;
    else
        return source ? &*source : nullptr;
}

}

// These take a collection, or something that may hold one.
inline namespace MaybeIEnumerable {

// The action takes an element; an element and its position; or, of a map, a key and its value.
template <class Source, class F> Source ForEach(Source&& source, F action) {
    if (auto* collection = Detail::Collection(source)) {
        [[maybe_unused]] int position = 0;
        for (auto&& element : *collection) {
            if constexpr (std::is_invocable_v<F&, decltype(element)>)
                action(element);
            else if constexpr (
                requires { collection->key_comp(); } || requires { collection->key_eq(); })
                action(element.first, element.second);
            else
                action(element, position++);
        }
    }
    return std::forward<Source>(source);
}

// A lazy view, absent for a missing source.
template <class Source, class F> auto Map(Source& source, F action) {
    auto* collection = Detail::Collection(source);
    return collection ? std::optional(std::views::transform(*collection, action)) : std::nullopt;
}

// T{} beyond the end. The source must be there, and a negative index throws std::out_of_range.
template <class R> std::ranges::range_value_t<R> ByIndex(R&& source, int index) {
    if (index < 0)
        throw std::out_of_range("The index is negative");
    const auto at = std::ranges::next(std::ranges::begin(source), index, std::ranges::end(source));
    return at == std::ranges::end(source) ? std::ranges::range_value_t<R>{} : *at;
}

}

inline namespace MaybeIDictionary {

using MaybeIEnumerable::ForEach;

template <class Source, class Dictionary = std::decay_t<decltype(*Detail::Collection(std::declval<Source&>()))>>
auto ByKey(const Source& source, const typename Dictionary::key_type& key,
           typename Dictionary::mapped_type defaultValue) {
    const auto* dictionary = Detail::Collection(source);
    return dictionary && dictionary->contains(key) ? dictionary->at(key) : defaultValue;
}

template <class Source, class Key> auto ByKeyOrDefault(const Source& source, const Key& key) {
    return ByKey(source, key, {});
}

}

inline namespace MaybeObjects {

template <class Maybe, class F> Maybe Do(Maybe source, F action) {
    if (source)
        action(*source);
    return source;
}

template <class Maybe, class F, class Result> Result Return(const Maybe& source, F func, Result defaultValue) {
    return source ? Result(func(*source)) : defaultValue;
}

template <class Maybe, class F> Maybe If(Maybe source, F condition, std::type_identity_t<Maybe> defaultValue = {}) {
    return source && condition(*source) ? source : defaultValue;
}

template <class Maybe, class F> Maybe Recover(Maybe source, F action) {
    return source ? source : Maybe(action());
}

template <class Result, class Maybe> Result* ToType(const Maybe& source, Result* defaultValue = nullptr) {
    Result* const result = source ? dynamic_cast<Result*>(&*source) : nullptr;
    return result ? result : defaultValue;
}

}

// Each returns its source, so that checks can be chained.
inline namespace ArgumentCheck {

// When the condition fails, `failure` makes an exception, which is thrown, or a text, which is logged as an error.
template <class T, class Condition, class Failure> T Check(T source, Condition condition, Failure failure) {
    if (!condition(source)) {
        if constexpr (std::is_convertible_v<decltype(failure(source)), std::string_view>)
            Platform::Log::Error(failure(source));
        else
            throw failure(source);
    }
    return source;
}

// For a missing source, throws the exception, or the one that the function makes.
template <class Maybe, class Failure> Maybe CheckNull(Maybe source, Failure failure) {
    if (source)
        return source;
    if constexpr (std::is_invocable_v<Failure&>)
        throw failure();
    else
        throw failure;
}

// For a missing source, logs an error, with the node's path if the node still exists.
template <class Maybe>
Maybe CheckNull(Maybe source, std::string_view logString, Platform::Ref<Platform::Node> objectToHighlight) {
    if (!source && objectToHighlight)
        Platform::Log::Error("{} (on '{}')", logString, objectToHighlight->Path());
    else if (!source)
        Platform::Log::Error(logString);
    return source;
}

}

}
