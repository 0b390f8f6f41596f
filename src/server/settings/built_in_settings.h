#pragma once

#include "server/settings/settings_table.h"

/// The advertising and review rows of the settings table, for when the server has given none.
namespace BuiltInSettings {

/// What the very first run starts with.
SettingsTable::Rows firstRunRows();

/// What takes the place of a table that could not be fetched.
SettingsTable::Rows fallbackRows();

}  // namespace BuiltInSettings
