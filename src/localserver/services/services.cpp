#include "localserver/services/services.h"

namespace Backend {

Routes allRoutes(const std::filesystem::path&) {
    Routes routes;
    routes.older("main/loadServerTime", [](const Call& call) { return Json{{"serverTime", call.now.text}}; });
    return routes;
}

}  // namespace Backend
