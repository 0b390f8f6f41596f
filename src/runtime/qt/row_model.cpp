/*
 * Keeps a list's row mirrors in step with its widgets and announces each removal and insertion to
 * the views. A refresh drops the rows whose widget has gone first, so that the remaining rows
 * match the front of the widget list and new ones can be appended by index.
 */
#include "runtime/qt/row_model.h"

#include <QQmlEngine>

RowModel::RowModel(MirrorContext& context, Widget& list) : context_(context), list_(&list) {
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
}

void RowModel::refresh() {
    const int countBefore = rowCount();
    dropRemovedRows();
    for (const auto& row : rows_) row->refresh();

    // A list only ever grows at its end.
    const std::vector<Widget*>& widgets = list_->widgets();
    if (widgets.size() > rows_.size()) {
        beginInsertRows({}, rowCount(), static_cast<int>(widgets.size()) - 1);
        while (rows_.size() < widgets.size())
            rows_.push_back(std::make_unique<Mirror>(context_, widgets[rows_.size()]));
        endInsertRows();
    }
    if (rowCount() != countBefore) Q_EMIT countChanged();
}

void RowModel::dropRemovedRows() {
    // Goes backwards in runs, so the lower indexes stay valid. Of five rows with 1, 2 and 4 gone,
    // it removes 4, then 1 to 2; `first - 1` skips the live row that ended the run.
    for (int end = rowCount(); end > 0;) {
        int first = end;
        while (first > 0 && !rows_[first - 1]->widget()) --first;
        if (first < end) {
            beginRemoveRows({}, first, end - 1);
            for (int row = first; row < end; ++row) context_.retired.push_back(std::move(rows_[row]));
            rows_.erase(rows_.begin() + first, rows_.begin() + end);
            endRemoveRows();
        }
        end = first - 1;
    }
}

QVariant RowModel::data(const QModelIndex& index, int) const {
    return index.isValid() ? QVariant::fromValue<QObject*>(rows_.at(index.row()).get()) : QVariant();
}
