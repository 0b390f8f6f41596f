#include "runtime/recovery.h"

namespace Recovery {
namespace {
std::vector<Finding> reported;
}  // namespace

void report(Finding finding) {
    reported.push_back(std::move(finding));
}

const std::vector<Finding>& findings() {
    return reported;
}

void forget() {
    reported.clear();
}

}  // namespace Recovery
