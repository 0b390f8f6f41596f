#pragma once

#include <QQuickItem>
#include <QQuickWindow>

#include "runtime/qt/views.h"

/// The window: a stage of the design size, scaled to fit and centred, and the source of `Input`.
class GameWindow : public QQuickWindow {
public:
    GameWindow();

    Views& views() { return views_; }
    QQuickItem& stage() { return stage_; }

    /// Takes the views down and frees what they drew. Call it before the game quits.
    void closeViews();

protected:
    bool event(QEvent* event) override;

private:
    void fitStage();
    void trackPointer(const QMouseEvent& event);
    void endEditingOutside(QPointF position);
    void pressBack();

    QQuickItem stage_{contentItem()};
    Views views_{stage_};
};
