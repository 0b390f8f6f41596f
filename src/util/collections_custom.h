#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/log.h"

/// A collection that may be missing is a `std::optional`. An element is missing when it is an empty optional or a
/// null pointer or handle; elements of other types never are.
namespace Quill::CollectionsCustom {

using Dictionary = std::map<std::string, std::string>;

namespace detail {

template <class T>
bool missing(const T& element) {
    if constexpr (requires { element.has_value(); }) {
        return !element.has_value();
    } else if constexpr (requires { *element; }) {
        return !element;
    } else {
        return false;
    }
}

/// Adds keys and values that alternate. Throws `std::invalid_argument` for a key that is there already.
template <class Table, class T>
bool addPairs(Table& table, const std::vector<T>& pairs) {
    if (pairs.size() % 2 != 0) {
        Debug::Log("Hash requires an even number of arguments!");
        return false;
    }
    for (std::size_t i = 0; i < pairs.size(); i += 2) {
        if (!table.emplace(pairs[i], pairs[i + 1]).second) throw std::invalid_argument("A key is given twice");
    }
    return true;
}

}  // namespace detail

template <class Collection>
bool IsNullOrEmpty(const Collection& collection) {
    return std::empty(collection);
}

/// A table of rows is empty when every row is.
template <class T>
bool IsNullOrEmpty(const std::vector<std::vector<T>>& rows) {
    return std::ranges::all_of(rows, &std::vector<T>::empty);
}

/// True when no element is present at that position, or under that key.
template <class Collection, class Index>
bool IsNullOrEmpty(const Collection& collection, const Index& index) {
    if constexpr (requires { typename Collection::mapped_type; }) {
        const auto found = collection.find(index);
        return found == collection.end() || detail::missing(found->second);
    } else {
        return static_cast<std::size_t>(index) >= std::size(collection) || detail::missing(collection[index]);
    }
}

template <class Collection>
bool IsNullOrEmpty(const std::optional<Collection>& collection) {
    return !collection || IsNullOrEmpty(*collection);
}

template <class Collection, class Index>
bool IsNullOrEmpty(const std::optional<Collection>& collection, const Index& index) {
    return !collection || IsNullOrEmpty(*collection, index);
}

template <class Collection>
bool IsNullOrExist(const Collection& collection, std::size_t index) {
    return IsNullOrEmpty(collection, index);
}

template <class... T>
auto ToCollection(T... elements) {
    return std::array{std::move(elements)...};
}

/// Nothing for no elements.
template <class Collection>
std::optional<std::vector<std::ranges::range_value_t<Collection>>> ToList(const Collection& elements) {
    if (std::empty(elements)) return std::nullopt;
    return std::vector(std::begin(elements), std::end(elements));
}

/// Appends the present elements of `collection`.
template <class T, class Collection>
std::vector<T>& AddCollection(std::vector<T>& list, Collection collection) {
    for (auto& element : collection) {
        if (!detail::missing(element)) list.push_back(std::move(element));
    }
    return list;
}

/// Starts the list when it is missing and `collection` is not empty.
template <class T, class Collection>
std::optional<std::vector<T>>& AddCollection(std::optional<std::vector<T>>& list, Collection collection) {
    if (!std::empty(collection)) AddCollection(list ? *list : list.emplace(), std::move(collection));
    return list;
}

/// Removes the missing elements. Answers the list, or null when it was empty to begin with.
template <class T>
std::vector<T>* RemoveAtNull(std::vector<T>& list) {
    if (list.empty()) return nullptr;
    std::erase_if(list, detail::missing<T>);
    return &list;
}

/// For this and the next two: keys and values alternate, and none or an odd number of them gives nothing.
template <class T>
std::optional<std::unordered_map<T, T>> CollectionToHashtable(const std::vector<T>& pairs) {
    std::unordered_map<T, T> table(pairs.size() / 2);
    if (pairs.empty() || !detail::addPairs(table, pairs)) return std::nullopt;
    return table;
}

/// Adds to `table`, which is made when it is missing and `text` is not empty.
inline Dictionary* CollectionToDictionary(std::optional<Dictionary>& table, const std::vector<std::string>& text) {
    if (text.empty()) return nullptr;
    return detail::addPairs(table ? *table : table.emplace(), text) ? &*table : nullptr;
}

inline std::optional<Dictionary> CollectionToDictionary(const std::vector<std::string>& text) {
    std::optional<Dictionary> table;
    return CollectionToDictionary(table, text) ? table : std::nullopt;
}

}  // namespace Quill::CollectionsCustom
