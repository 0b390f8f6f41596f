#pragma once

#include <QAbstractListModel>

#include "runtime/qt/mirror.h"

/// The rows of a list as a view's model. A delegate sees its row as `entry`.
class RowModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    RowModel(MirrorContext& context, Widget& list);

    void refresh();

    Widget* list() const { return list_; }

    int rowCount(const QModelIndex& = {}) const override { return static_cast<int>(rows_.size()); }
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override { return {{Qt::UserRole, "entry"}}; }

Q_SIGNALS:
    void countChanged();

private:
    struct Row {
        Weak<Widget> widget;
        /// Made when a view first asks for the row, so that rows out of sight cost nothing.
        mutable std::unique_ptr<Mirror> mirror;
    };

    void dropRemovedRows();

    MirrorContext& context_;
    Weak<Widget> list_;
    std::vector<Row> rows_;
};
