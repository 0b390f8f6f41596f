/*
 * Shares a limited number of workers among peers by taking one request from each peer's line in
 * turn. A request is added, taken by `next`, reported finished, and at last released, and each
 * step moves the counts that the limits are checked against. Nothing here takes a lock, so calls
 * must not overlap.
 */
#include "localserver/core/request_lines.h"

namespace Backend {

bool RequestLines::add(const std::string& peer, int request) {
    Line& line = lines[peer];
    if (line.inHand >= limits.inHandOfPeer) {
        // The lookup above makes a line for a new peer, which must not stay behind if the limit is
        // zero.
        forgetIfIdle(lines.find(peer));
        return false;
    }
    ++line.inHand;
    line.waiting.push_back(request);
    return true;
}

std::optional<int> RequestLines::next(const std::function<bool(const std::string& peer)>& mayTake) {
    if (working >= limits.working) return std::nullopt;
    // Once round the peers, beginning after the one that was served last.
    auto line = lines.upper_bound(servedLast);
    // With peers A, B and C, and B served last, the round goes C, A, B. The name is kept as a
    // copy, so the round goes on from the same place even when B's line has been forgotten.
    for (std::size_t looked = 0; looked < lines.size(); ++looked, ++line) {
        if (line == lines.end()) line = lines.begin();
        Line& candidate = line->second;
        if (candidate.waiting.empty() || candidate.working >= limits.workingOfPeer) continue;
        // Asked last, so only about a peer whose request could go now. It must not erase lines,
        // since `line` points into the map.
        if (mayTake && !mayTake(line->first)) continue;
        const int request = candidate.waiting.front();
        candidate.waiting.pop_front();
        ++candidate.working;
        ++working;
        servedLast = line->first;
        return request;
    }
    return std::nullopt;
}

void RequestLines::finished(const std::string& peer) {
    const auto line = lines.find(peer);
    // The counts are unsigned, so a report too many is ignored rather than taken below zero.
    if (line == lines.end() || line->second.working == 0) return;
    --line->second.working;
    --working;
}

void RequestLines::released(const std::string& peer) {
    const auto line = lines.find(peer);
    if (line == lines.end() || line->second.inHand == 0) return;
    --line->second.inHand;
    forgetIfIdle(line);
}

void RequestLines::forgetIfIdle(std::map<std::string, Line>::iterator line) {
    if (line == lines.end()) return;
    const Line& kept = line->second;
    if (kept.inHand == 0 && kept.working == 0 && kept.waiting.empty()) lines.erase(line);
}

}  // namespace Backend
