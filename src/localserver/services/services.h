#pragma once

#include <filesystem>

#include "localserver/core/router.h"

namespace Backend {

/// Every operation that the server answers.
Routes allRoutes(const std::filesystem::path& assetsFolder);

/// Registration, login, the user's record and its deletion.
void addUserRoutes(Routes& routes);

/// Brings the users of a database made by an earlier version up to date: they had no secrets.
void upgradeUserTables(Database& database);

/// What the operator publishes: settings, dialogs, offers, advertisements, presents, and the time.
void addContentRoutes(Routes& routes);

/// Brings the claims in a database made by an earlier version up to date: they did not keep what they granted, which
/// is taken to be what their presents hold now.
void upgradePresentTables(Database& database);

/// Events that are only noted: history, videos, installs, analytics hits.
void addHistoryRoutes(Routes& routes);

/// Uploaded games, and the source games of the built-in problems in `problemsFile`.
void addGameRecordRoutes(Routes& routes, const std::filesystem::path& problemsFile);

/// Plays and failures of the built-in problems, and overall figures.
void addStatisticsRoutes(Routes& routes);

/// The time-attack and stage-progress rankings.
void addRankingRoutes(Routes& routes);

void addMiniGameRoutes(Routes& routes);

/// Posted problems with their results and goods.
void addProblemRoutes(Routes& routes);

/// Brings the tables of posted problems in a database made by an earlier version up to date: its goods did not
/// name their givers.
void upgradeProblemTables(Database& database);

/// Comments, reports, bans and notices.
void addCommunityRoutes(Routes& routes);

}  // namespace Backend
