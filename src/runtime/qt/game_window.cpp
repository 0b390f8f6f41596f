/*
 * Turns window events into the game's input state and keeps the stage fitted to the window. A
 * resize rescales the stage, and pointer positions are mapped back through that scale into design
 * coordinates. Mouse events still go on to Qt Quick afterwards, so the views receive them as well.
 * The press, release and back flags are only raised here, not cleared.
 */
#include "runtime/qt/game_window.h"

#include <QGuiApplication>

#include "runtime/application.h"
#include "runtime/input.h"

GameWindow::GameWindow() {
    setTitle(QString::fromStdString(Application::productName()));
    setColor(Qt::black);
    const QSize size = QSizeF(designSize.x, designSize.y).toSize();
    // The size must be set before the first fit, because `fitStage` divides by it.
    stage_.setSize(size);
    stage_.setTransformOrigin(QQuickItem::TopLeft);
    stage_.setClip(true);
    setMinimumSize(size / 2);
    resize(size);
    fitStage();
}

void GameWindow::closeViews() {
    views_.close();
    // Runs waiting `deleteLater` calls now, instead of leaving them to an event loop that may not
    // turn again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    releaseResources();
    // The renderer frees the textures of cached drawings only in a frame.
    grabWindow();
}

bool GameWindow::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::Resize:
            fitStage();
            break;
        case QEvent::Close:
            if (mayClose_ && !mayClose_()) {
                event->ignore();
                return true;
            }
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
            trackPointer(*static_cast<QMouseEvent*>(event));
            break;
        case QEvent::KeyPress:
            if (const auto* key = static_cast<QKeyEvent*>(event);
                key->key() == Qt::Key_Escape || key->key() == Qt::Key_Back) {
                // Repeats of a held key are swallowed, so one long press goes back once.
                if (!key->isAutoRepeat()) pressBack();
                return true;
            }
            break;
        default:
            break;
    }
    return QQuickWindow::event(event);
}

void GameWindow::fitStage() {
    // The tighter side decides. A 1000x500 stage in a 1500x1000 window gets scale 1.5, covers
    // 1500x750 and sits at (0, 125).
    const qreal scale = std::min(width() / stage_.width(), height() / stage_.height());
    stage_.setScale(scale);
    stage_.setPosition(((QPointF(width(), height()) - QPointF(stage_.width(), stage_.height()) * scale) / 2).toPoint());
    SharedValues::app().set("pixelScale", scale * effectiveDevicePixelRatio());
}

void GameWindow::trackPointer(const QMouseEvent& event) {
    const QPointF position = stage_.mapFromScene(event.position());
    Input::pointer = {static_cast<float>(position.x()), static_cast<float>(position.y())};

    const bool pressed = event.type() == QEvent::MouseButtonPress;
    if (event.button() == Qt::BackButton && pressed) pressBack();
    // A plain move carries no button, so it ends here with just the position updated.
    if (event.button() != Qt::LeftButton) return;
    Input::pointerHeld = pressed;
    (pressed ? Input::pointerPressed : Input::pointerReleased) = true;
    if (pressed) endEditingOutside(event.position());
}

void GameWindow::endEditingOutside(QPointF position) {
    QQuickItem* editor = activeFocusItem();
    if (!editor || !editor->flags().testFlag(QQuickItem::ItemAcceptsInputMethod)) return;
    if (editor->contains(editor->mapFromScene(position))) return;
    // Text still being composed goes into the field before the focus leaves it.
    QGuiApplication::inputMethod()->commit();
    editor->setFocus(false);
}

void GameWindow::pressBack() {
    // An open drop-down list is the view's own affair, and closes before the screen hears of the key.
    QQuickItem* focused = activeFocusItem();
    // Looked up by signature, so any focused item with a `dismiss` function that takes no
    // arguments can claim the key.
    if (focused && focused->metaObject()->indexOfMethod("dismiss()") >= 0) {
        QMetaObject::invokeMethod(focused, "dismiss");
    } else {
        Input::backPressed = true;
    }
}
