/*
 * Declares the shapes into which the server's replies are decoded for Service. Each reply type
 * builds on UtilityJsonObject and names its own fields in WIRE_FIELDS_WITH, while the rows nested
 * in a reply list theirs with WIRE_FIELDS. Numbers in those rows are Wire::Number, which can be
 * without a value, whereas User holds plain ints.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "server/requests/typed_operation.h"

namespace Quill::WebService {

/// The player as the server knows them.
struct User : UtilityJsonObject {
    int userId = 0;
    std::string generateId;  ///< The user id.
    std::string publicId, countryCode, userName, resisteredId;
    // As plain ints these cannot tell a missing counter from one that is 0.
    int int01 = 0, int02 = 0, int03 = 0, int04 = 0, int05 = 0, int06 = 0, int07 = 0, int08 = 0, int09 = 0, int10 = 0;
    /// Only in the answer to a registration, or to a login that the server gives a new one; empty otherwise.
    std::string secret;
    // The macro sees just the names it is given, so a new member has to be added here as well as
    // declared above.
    WIRE_FIELDS_WITH(UtilityJsonObject, userId, generateId, publicId, countryCode, userName, resisteredId, int01, int02,
                     int03, int04, int05, int06, int07, int08, int09, int10, secret)
};

/// The settings table. Its rows are known by their position.
struct Main : UtilityJsonObject {
    struct Data {
        Wire::Number id, int01, int02, int03, int04, int05, int06, int07, int08, int09, int10;
        std::string string01, string02, string03, string04, string05, string06, string07, string08, string09, string10;
        std::optional<DateTime> datetime01, datetime02, datetime03;
        WIRE_FIELDS(id, int01, int02, int03, int04, int05, int06, int07, int08, int09, int10, string01, string02,
                    string03, string04, string05, string06, string07, string08, string09, string10, datetime01,
                    datetime02, datetime03)
    };

    // A row may be empty and still takes up its place. With a first row, a gap and a third row,
    // the third stays at index 2; dropping the gap would move it to 1, where it would be read as
    // another setting.
    std::vector<std::optional<Data>> data;
    WIRE_FIELDS_WITH(UtilityJsonObject, data)
};

/// The dialogs that the server defines.
struct DialogJsonObject : UtilityJsonObject {
    // The left, center and right groups repeat the same six fields, so a change to one group
    // usually concerns the other two and the field list as well.
    struct DialogDto {
        Wire::Number id, active;
        DateTime startDatetime, endDatetime;
        Wire::Number ifType, ifValue, interval, countryType, countType, incentiveType, incentiveValue;
        std::string title, titleEn, message, messageEn;
        Wire::Number leftActive, leftType, leftInt;
        std::string leftText, leftTextEn, leftString;
        Wire::Number centerActive, centerType, centerInt;
        std::string centerText, centerTextEn, centerString;
        Wire::Number rightActive, rightType, rightInt;
        std::string rightText, rightTextEn, rightString;
        WIRE_FIELDS(id, active, startDatetime, endDatetime, ifType, ifValue, interval, countryType, countType,
                    incentiveType, incentiveValue, title, titleEn, message, messageEn, leftActive, leftType, leftInt,
                    leftText, leftTextEn, leftString, centerActive, centerType, centerInt, centerText, centerTextEn,
                    centerString, rightActive, rightType, rightInt, rightText, rightTextEn, rightString)
    };

    std::vector<DialogDto> list;
    WIRE_FIELDS_WITH(UtilityJsonObject, list)
};

// The reply that Service::LoadServerTime decodes; only the time is handed on.
struct ServerJsonObject : UtilityJsonObject {
    DateTime serverTime;
    WIRE_FIELDS_WITH(UtilityJsonObject, serverTime)
};

}  // namespace Quill::WebService
