/*
 * Spells the form field names once, as compile-time constants that can be passed to a Pair in
 * place of a literal. The constants are views of string literals, so they stay valid for the whole
 * run, and Pair copies the name it is given. The spelling is what goes out in the form, so
 * changing a value changes the request, while renaming a constant does not. The numbered int
 * fields are also gathered in an array, for code that picks one by position instead of by name.
 */
#pragma once

#include <array>
#include <string_view>

/// The names of the fields that the services of the older layer post.
namespace Quill::WebService::Post {

inline constexpr std::string_view Id = "id";
// The secret is not tied to this name. withSecret compares the values of a form with the player's
// id, so an id posted under this field, Generate_Id or another one counts alike.
inline constexpr std::string_view GenerateId = "generateId";
inline constexpr std::string_view PublicId = "publicId";
inline constexpr std::string_view CountryCode = "countryCode";
inline constexpr std::string_view UserName = "userName";
inline constexpr std::string_view AppVer = "appVer";
// Logs hide this field by its exact name: HiddenFields in secret.cpp lists "model" and "Model".
// Another spelling here would need an entry there too, or shownValue would print the value.
inline constexpr std::string_view Model = "model";
inline constexpr std::string_view StageId = "stageId";
inline constexpr std::string_view StageVer = "stageVer";
inline constexpr std::string_view PlayTime = "playTime";
inline constexpr std::string_view ResultType = "resultType";
inline constexpr std::string_view Type = "type";
// The three text fields have no array like numberedInts, so they are named one by one.
inline constexpr std::string_view String01 = "string01";
inline constexpr std::string_view String02 = "string02";
inline constexpr std::string_view String03 = "string03";
// The number is padded to two digits, "int01" and not "int1". Code that starts from a number can
// take the name from numberedInts, where position 0 holds Int01 and position 29 holds Int30.
inline constexpr std::string_view Int01 = "int01";
inline constexpr std::string_view Int02 = "int02";
inline constexpr std::string_view Int03 = "int03";
inline constexpr std::string_view Int04 = "int04";
inline constexpr std::string_view Int05 = "int05";
inline constexpr std::string_view Int06 = "int06";
inline constexpr std::string_view Int07 = "int07";
inline constexpr std::string_view Int08 = "int08";
inline constexpr std::string_view Int09 = "int09";
inline constexpr std::string_view Int10 = "int10";
inline constexpr std::string_view Int11 = "int11";
inline constexpr std::string_view Int12 = "int12";
inline constexpr std::string_view Int13 = "int13";
inline constexpr std::string_view Int14 = "int14";
inline constexpr std::string_view Int15 = "int15";
inline constexpr std::string_view Int16 = "int16";
inline constexpr std::string_view Int17 = "int17";
inline constexpr std::string_view Int18 = "int18";
inline constexpr std::string_view Int19 = "int19";
inline constexpr std::string_view Int20 = "int20";
inline constexpr std::string_view Int21 = "int21";
inline constexpr std::string_view Int22 = "int22";
inline constexpr std::string_view Int23 = "int23";
inline constexpr std::string_view Int24 = "int24";
inline constexpr std::string_view Int25 = "int25";
inline constexpr std::string_view Int26 = "int26";
inline constexpr std::string_view Int27 = "int27";
inline constexpr std::string_view Int28 = "int28";
inline constexpr std::string_view Int29 = "int29";
// The last name in numberedInts. Its size follows from the names listed there, so a further field
// has to be added to that list too, at the end, or the later positions would shift.
inline constexpr std::string_view Int30 = "int30";
// This and the next three repeat earlier names in snake case: "generate_id" and "generateId" are
// different fields to whoever reads the form. Which spelling to post depends on the operation, so
// one cannot stand in for the other.
inline constexpr std::string_view Generate_Id = "generate_id";
inline constexpr std::string_view Country_Code = "country_code";
inline constexpr std::string_view User_Name = "user_name";
inline constexpr std::string_view App_Ver = "app_ver";
inline constexpr std::string_view Score = "score";
inline constexpr std::string_view Daily = "daily";
inline constexpr std::string_view Total = "total";
inline constexpr std::string_view Order = "order";
inline constexpr std::string_view StageNum = "stageNum";
inline constexpr std::string_view Difficult = "difficult";
inline constexpr std::string_view TblName = "tblName";
inline constexpr std::string_view Te = "te";
inline constexpr std::string_view Level = "level";
inline constexpr std::string_view Grade = "grade";
inline constexpr std::string_view Other = "other";
inline constexpr std::string_view Data = "data";
inline constexpr std::string_view Rate = "rate";
inline constexpr std::string_view Point = "point";
inline constexpr std::string_view Icon = "icon";
inline constexpr std::string_view Play = "play";
inline constexpr std::string_view Win = "win";
inline constexpr std::string_view Lose = "lose";
inline constexpr std::string_view Generate_Id_Opp = "generate_id_opp";
inline constexpr std::string_view Update_Date = "update_date";
inline constexpr std::string_view Date = "date";
inline constexpr std::string_view LastDay = "lastDay";
inline constexpr std::string_view Kifu = "kifu";
inline constexpr std::string_view Result = "result";
inline constexpr std::string_view Play_Type = "play_type";
inline constexpr std::string_view Time = "time";
inline constexpr std::string_view Count = "count";
inline constexpr std::string_view Unique = "unique";
inline constexpr std::string_view Oute_Count = "oute_count";
// The one constant whose own name does not show the underscore in its value, "date_int".
inline constexpr std::string_view DateInt = "date_int";

/// The numbered fields in order.
inline constexpr std::array numberedInts{Int01, Int02, Int03, Int04, Int05, Int06, Int07, Int08, Int09, Int10,
                                         Int11, Int12, Int13, Int14, Int15, Int16, Int17, Int18, Int19, Int20,
                                         Int21, Int22, Int23, Int24, Int25, Int26, Int27, Int28, Int29, Int30};

}  // namespace Quill::WebService::Post
