#pragma once

#include <stdexcept>
#include <string_view>
#include <utility>

namespace GenericUtil {

template <class T>
void Swap(T& a, T& b) {
    std::swap(a, b);
}

}  // namespace GenericUtil

namespace Quill {

/// The display label of an enumeration's member. An enumeration offers its labels through a function
/// `enumLabels(Enum)` in its own namespace, which answers a range of these.
template <class Enum>
struct EnumLabelAttribute {
    Enum member;
    std::string_view Label;
};

namespace Ext {

/// Throws `std::invalid_argument` for a value without a label.
template <class Enum>
std::string_view ToLabel(Enum value) {
    for (const EnumLabelAttribute<Enum>& attribute : enumLabels(value)) {
        if (attribute.member == value) return attribute.Label;
    }
    throw std::invalid_argument("属性が設定されていません。");
}

template <class T, class Predicate, class Exception>
T ThrowIf(T value, Predicate predicate, Exception exception) {
    if (predicate(value)) throw exception;
    return value;
}

}  // namespace Ext
}  // namespace Quill
