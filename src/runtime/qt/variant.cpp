/*
 * Converts JSON to Qt variants, nested values included, and single values back.
 */
#include "runtime/qt/variant.h"

#include <nlohmann/json.hpp>

QVariant toVariant(const nlohmann::json& value) {
    if (value.is_boolean()) return value.get<bool>();
    // Whole numbers become doubles too, as in JavaScript, and stay exact up to 2^53.
    if (value.is_number()) return value.get<double>();
    if (value.is_string()) return QString::fromStdString(value.get_ref<const std::string&>());
    if (value.is_array()) {
        QVariantList list;
        for (const auto& element : value) list.append(toVariant(element));
        return list;
    }
    if (value.is_object()) {
        QVariantMap map;
        for (const auto& [name, member] : value.items()) map.insert(QString::fromStdString(name), toVariant(member));
        return map;
    }
    // QML sees this as `null`; an empty QVariant would reach it as `undefined`.
    return QVariant::fromValue(nullptr);
}

nlohmann::json toJson(const QVariant& value) {
    switch (value.typeId()) {
        case QMetaType::Bool:
            return value.toBool();
        // QML may pass a whole number such as 3 as an int and 0.5 as a double, so both need a
        // case.
        case QMetaType::Int:
            return value.toInt();
        case QMetaType::Double:
            return value.toDouble();
        case QMetaType::QString:
            return value.toString().toStdString();
        default:
            return nullptr;
    }
}
