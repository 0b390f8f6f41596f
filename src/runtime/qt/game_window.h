#pragma once

#include <QQuickItem>
#include <QQuickWindow>
#include <functional>

#include "runtime/qt/views.h"

/// The window: a stage of the design size, scaled to fit and centred, and the source of `Input`.
class GameWindow : public QQuickWindow {
public:
    GameWindow();

    Views& views() { return views_; }
    QQuickItem& stage() { return stage_; }

    /// Takes the views down and frees what they drew. Call it before the game quits.
    void closeViews();
    /// Asked when the player closes the window: it closes only when this answers true. None: it always closes.
    void guardClose(std::function<bool()> mayClose) { mayClose_ = std::move(mayClose); }

protected:
    bool event(QEvent* event) override;

private:
    void fitStage();
    void trackPointer(const QMouseEvent& event);
    void endEditingOutside(QPointF position);
    void pressBack();

    std::function<bool()> mayClose_;
    QQuickItem stage_{contentItem()};
    Views views_{stage_};
};
