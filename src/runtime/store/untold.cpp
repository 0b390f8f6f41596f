/*
 * Merges the findings that `Recovery` holds with the caller's own, leaving out settings findings
 * and duplicates, and lets `Recovery::keepable` decide what remains.
 */
#include "runtime/store/untold.h"

#include <algorithm>
#include <functional>

namespace Untold {

bool kept(const Recovery::Finding& finding) {
    return finding.kind != Recovery::Finding::Kind::Settings;
}

std::vector<Recovery::Finding> toKeep(const std::vector<Recovery::Finding>& also) {
    std::vector<Recovery::Finding> findings;
    for (const auto& group : {std::cref(Recovery::findings()), std::cref(also)}) {
        for (const Recovery::Finding& finding : group.get()) {
            // Searching what is already gathered drops repeats within a list as well as between
            // the two.
            if (kept(finding) && std::ranges::find(findings, finding) == findings.end()) findings.push_back(finding);
        }
    }
    return Recovery::keepable(std::move(findings));
}

}  // namespace Untold
