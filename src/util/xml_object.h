#pragma once

#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// An element of an XML text. A record is read from one by its own `void readXml(const XmlElement&)`.
/// Malformed XML, and a value that is not of its field's type, throw `std::runtime_error`.
struct XmlElement {
    std::string name, text;
    std::vector<XmlElement> children;

    /// The root element.
    static XmlElement parse(std::string_view source);

    /// Fills `field` from the first child of that name, and leaves it as it is when there is none.
    template <class T>
    void read(std::string_view childName, T& field) const {
        for (const XmlElement& child : children) {
            if (child.name == childName) return child.into(field);
        }
    }

    /// `value` is a text, a number, a flag, a record, or a vector with one entry for each child.
    template <class T>
    void into(T& value) const {
        if constexpr (std::is_same_v<T, std::string>) {
            value = text;
        } else if constexpr (std::is_arithmetic_v<T>) {
            std::istringstream stream(text);
            const bool whole = stream >> std::boolalpha >> value && (stream >> std::ws).eof();
            if (!whole) throw std::runtime_error("Unreadable value in the element " + name);
        } else if constexpr (requires { value.emplace_back(); }) {
            value.clear();
            for (const XmlElement& child : children) child.into(value.emplace_back());
        } else {
            value.readXml(*this);
        }
    }
};

namespace Quill::StringCustom {

template <class T>
T ToXmlObject(std::string_view objectData) {
    T record{};
    XmlElement::parse(objectData).into(record);
    return record;
}

}  // namespace Quill::StringCustom
