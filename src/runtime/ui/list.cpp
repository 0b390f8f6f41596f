/*
 * Takes a row out in two steps, detaching it before the move that empties `row`.
 */
#include "runtime/ui/list.h"

#include "runtime/world.h"

void ListBase::retire(std::unique_ptr<Widget> row) {
    row->detach();
    World::releaseLater(std::move(row));
}
