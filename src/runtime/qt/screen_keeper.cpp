/*
 * Asks the screen saver over D-Bus to hold off, and returns the cookie from its answer to lift
 * that. The calls are asynchronous, so the game does not wait for the desktop.
 */
#include "runtime/qt/screen_keeper.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>

namespace {

QDBusPendingCall askScreenSaver(const char* method, const QVariantList& arguments) {
    constexpr const char* service = "org.freedesktop.ScreenSaver";
    QDBusMessage call = QDBusMessage::createMethodCall(service, "/org/freedesktop/ScreenSaver", service, method);
    call.setArguments(arguments);
    return QDBusConnection::sessionBus().asyncCall(call);
}

}  // namespace

void ScreenKeeper::keepAwake(bool wanted) {
    if (wanted && !cookie_) {
        cookie_ = askScreenSaver("Inhibit", {QCoreApplication::applicationName(), QString("A game is being played")});
    } else if (!wanted && cookie_ && cookie_->isFinished()) {
        // Reached only once the answer is in; until then, a later call must repeat the wish. An
        // error carries no cookie to return.
        if (cookie_->isValid()) askScreenSaver("UnInhibit", {cookie_->value()});
        cookie_.reset();
    }
}
