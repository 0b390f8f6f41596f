#pragma once

#include "runtime/routine.h"
#include "runtime/ui/list.h"
#include "userproblems/lists/rows/user_problem_item.h"

/// Every few seconds, floats a comment that has not been previewed yet over one of the rows in sight. It never ends.
Routine floatComments(const List<UserProblemItem>* rows);
