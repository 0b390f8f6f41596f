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
    void dropRemovedRows();

    MirrorContext& context_;
    Weak<Widget> list_;
    /// Also of rows out of sight: a view may scroll to one between its removal and the next refresh.
    std::vector<std::unique_ptr<Mirror>> rows_;
};
