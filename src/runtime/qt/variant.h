#pragma once

#include <QVariant>
#include <nlohmann/json_fwd.hpp>

QVariant toVariant(const nlohmann::json& value);

/// Texts, numbers and flags; anything else is null.
nlohmann::json toJson(const QVariant& value);
