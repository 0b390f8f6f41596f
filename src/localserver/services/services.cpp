/*
 * Builds one table of routes by passing it to each group in turn, and returns it.
 */
#include "localserver/services/services.h"

#include "localserver/services/field_bounds.h"

namespace Backend {

Routes allRoutes(const std::filesystem::path& assetsFolder) {
    Routes routes;
    addUserRoutes(routes);
    addContentRoutes(routes);
    addHistoryRoutes(routes);
    addGameRecordRoutes(routes, assetsFolder / "problems.csv");
    addStatisticsRoutes(routes);
    addRankingRoutes(routes);
    addMiniGameRoutes(routes);
    addProblemRoutes(routes);
    addCommunityRoutes(routes);
    // Runs last so that it receives the routes of all the groups.
    boundFields(routes);
    return routes;
}

}  // namespace Backend
