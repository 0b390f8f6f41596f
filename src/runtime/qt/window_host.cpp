#include "runtime/qt/window_host.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

namespace {
constexpr int silenceLimitMs = 60'000;
constexpr int wakeIntervalMs = 20;
}  // namespace

WindowHost::WindowHost(GameWindow& window) : window_(window), network_(std::make_unique<QNetworkAccessManager>()) {
    network_->setAutoDeleteReplies(true);
    network_->setTransferTimeout(silenceLimitMs);
}

WindowHost::~WindowHost() = default;

void WindowHost::send(const std::shared_ptr<Http::Transfer>& transfer) {
    const QUrl url(QString::fromStdString(transfer->url));
    if (url.scheme() != "http" && url.scheme() != "https") {
        transfer->error = "Not a web address: " + transfer->url;
        transfer->done = true;
        return;
    }

    QNetworkRequest request(url);
    // A request on a kept connection that the server has just dropped would be sent a second time.
    request.setRawHeader("Connection", "close");
    if (transfer->form) request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    QNetworkReply* reply = transfer->form
                               ? network_->post(request, QByteArray::fromStdString(Http::encode(*transfer->form)))
                               : network_->get(request);

    open_[transfer.get()].start();
    QObject::connect(reply, &QNetworkReply::finished, network_.get(), [this, reply, transfer] {
        if (reply->error() != QNetworkReply::NoError) transfer->error = reply->errorString().toStdString();
        if (reply->isOpen()) transfer->text = reply->readAll().toStdString();
        transfer->done = true;
        open_.erase(transfer.get());
    });
}

void WindowHost::finishTransfers(std::chrono::milliseconds patience) {
    if (open_.empty()) return;
    QTimer wake;
    wake.start(wakeIntervalMs);
    const auto isYoung = [patience](const auto& entry) { return !entry.second.hasExpired(patience.count()); };
    while (std::ranges::any_of(open_, isYoung)) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

std::optional<std::string> WindowHost::captureScreen(Rect area) {
    window_.views().refresh();
    const QImage screen = window_.grabWindow();
    if (screen.isNull()) return std::nullopt;

    const qreal density = static_cast<qreal>(screen.width()) / window_.width();
    const QRectF place = window_.stage().mapRectToScene({area.x, area.y, area.width, area.height});
    QBuffer png;
    if (!screen.copy(QRectF(place.topLeft() * density, place.size() * density).toRect()).save(&png, "PNG")) {
        return std::nullopt;
    }
    return png.data().toStdString();
}

Vec2 WindowHost::screenSize() const {
    return designSize * static_cast<float>(window_.stage().scale() * window_.effectiveDevicePixelRatio());
}
