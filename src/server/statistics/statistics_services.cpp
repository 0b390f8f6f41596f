/*
 * Builds the statistics requests: each method picks an address, assembles the pairs to post and
 * passes the callbacks on, and the caller gets the request that `send` returns.
 */
#include "server/statistics/statistics_services.h"

#include <utility>

#include "platform/utility.h"
#include "server/wire/post.h"
#include "server/wire/url.h"

namespace Quill::WebService {
namespace {

// The overall figures belong to no single stage, so their requests go out with stage 0.
Wire::Pairs playerAtStage(int stageNum = 0) {
    return {{Post::Generate_Id, Utility::GenerateId()}, {Post::StageNum, stageNum}};
}

}  // namespace

Request LoadShogiHistoryCommonService::LoadLoadShogiHistoryCommonUser(int stageNum, const std::string& tblName,
                                                                      const Handler<LoadShogiHistoryCommon>& handler) {
    // `Difficult` is 0 for every difficulty; the table name is what tells them apart.
    const Wire::Pairs table{{Post::Difficult, 0}, {Post::TblName, tblName}};
    return send(Url::LoadShogiHistoryCommonUserData, playerAtStage(stageNum) + table, handler.callbacks());
}

Request LoadShogiHistoryCommonService::InsertWinRate(int te, const std::string& tblName, int stageNum, int lose,
                                                     Callbacks callbacks) {
    // Posts no player id, unlike the loads. The key of the stage is written out, so a change to
    // `Post::StageNum` does not reach this request.
    return send(Url::InsertWinRate,
                {{Post::Te, te}, {Post::TblName, tblName}, {"stageNumber", stageNum}, {Post::Lose, lose}},
                std::move(callbacks));
}

Request LoadHistoryCommonService::LoadLoadHistoryCommonUser(const Handler<LoadHistoryCommon>& handler) {
    return send(Url::LoadLoadHistoryCommonUserData, playerAtStage(), handler.callbacks());
}

// Posts the same pairs as the player's own load; the address makes the difference.
Request LoadHistoryCommonService::LoadLoadHistoryCommonAll(const Handler<LoadHistoryCommon>& handler) {
    return send(Url::LoadLoadHistoryCommonAllData, playerAtStage(), handler.callbacks());
}

Request LoadCommonService::LoadLoadCommonUser(const Handler<LoadCommonData>& handler) {
    return send(Url::LoadCommonData, playerAtStage(), handler.callbacks());
}

}  // namespace Quill::WebService
