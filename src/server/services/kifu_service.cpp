/*
 * Posts a game with the user id and the app version added, and loads records by number or by a
 * generate id. The upload takes raw `Callbacks`, while the loads take a `Handler` that can decode
 * the reply into a `Kifu`.
 */
#include "server/services/kifu_service.h"

#include <utility>

#include "platform/utility.h"
#include "server/wire/post.h"
#include "server/wire/url.h"

namespace Quill::WebService {

Request KifuService::InsertKifu(const KifuUpload& game, Callbacks callbacks) {
    // With raw callbacks nothing is decoded here: `success` runs for any reply without an error
    // that looks like an object.
    return send(Url::InsertKifu,
                {{Post::Generate_Id, Utility::GenerateId()},
                 {Post::Kifu, game.kifu},
                 {Post::Level, game.level},
                 {Post::Result, game.result},
                 {Post::Play_Type, game.play_type},
                 {Post::Time, game.time},
                 {Post::Count, game.count},
                 {Post::Order, game.order},
                 {Post::Unique, game.unique},
                 {Post::Oute_Count, game.oute_count},
                 {Post::App_Ver, Utility::VersionCode()},
                 {Post::Int01, game.int01},
                 {Post::Int02, game.int02},
                 {Post::Int03, game.int03},
                 {Post::String01, game.string01},
                 {Post::String02, game.string02},
                 {Post::String03, game.string03}},
                std::move(callbacks));
}

Request KifuService::LoadKifuId(int getId, const Handler<Kifu>& handler) {
    return send(Url::LoadKifuId, {{Post::Id, getId}}, handler.callbacks());
}

// The id comes from the caller, whereas `InsertKifu` takes it from `Utility::GenerateId()`.
Request KifuService::LoadKifuGenerateId(const std::string& getGenerateId, const Handler<Kifu>& handler) {
    return send(Url::LoadKifuGenerateId, {{Post::Generate_Id, getGenerateId}}, handler.callbacks());
}

}  // namespace Quill::WebService
