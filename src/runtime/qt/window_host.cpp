#include "runtime/qt/window_host.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QMetaObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

#include "runtime/files.h"
#include "runtime/qt/one_pass_body.h"

namespace {
constexpr int silenceLimitMs = 60'000;
constexpr int wakeIntervalMs = 20;
}  // namespace

WindowHost::WindowHost(GameWindow& window) : window_(window), network_(std::make_unique<QNetworkAccessManager>()) {
    network_->setAutoDeleteReplies(true);
    network_->setTransferTimeout(silenceLimitMs);
    writer_.setMaxThreadCount(1);
}

WindowHost::~WindowHost() = default;

void WindowHost::send(const std::shared_ptr<Http::Transfer>& transfer) {
    const QUrl url(QString::fromStdString(transfer->url));
    if (url.scheme() != "http" && url.scheme() != "https") {
        transfer->error = "Not a web address: " + transfer->url;
        transfer->unsent = true;
        transfer->done = true;
        return;
    }

    QNetworkRequest request(url);
    // A request on a kept connection that the server has just dropped would be sent a second time.
    request.setRawHeader("Connection", "close");
    QNetworkReply* reply = nullptr;
    if (transfer->form) {
        QByteArray body = QByteArray::fromStdString(Http::encode(*transfer->form));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        request.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
        // Else the library would keep a copy that it can read again, and send the post twice.
        request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
        // Followed, a redirect would turn the post into a get without its form, or send it again elsewhere, and the
        // answer there would count as the server's; it ends the transfer instead, of unknown outcome.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        auto* once = new OnePassBody(std::move(body));
        reply = network_->post(request, once);
        once->setParent(reply);
    } else {
        // A get only reads, so the library's second try is harmless.
        reply = network_->get(request);
    }

    open_[transfer.get()].start();
    // Told once the request has been written on a connection, each time the library writes it.
    const auto written = std::make_shared<bool>(false);
    QObject::connect(reply, &QNetworkReply::requestSent, network_.get(), [written] { *written = true; });
    QObject::connect(reply, &QNetworkReply::uploadProgress, network_.get(), [written](qint64 sent, qint64) {
        if (sent > 0) *written = true;
    });
    QObject::connect(reply, &QNetworkReply::finished, network_.get(), [this, reply, transfer, written] {
        if (reply->error() == QNetworkReply::ContentReSendError) {
            transfer->error = "The connection ended before the answer came";
        } else if (reply->error() != QNetworkReply::NoError) {
            transfer->error = reply->errorString().toStdString();
        }
        transfer->unsent = !*written && reply->error() != QNetworkReply::NoError;
        transfer->status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QVariant target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute);
        if (transfer->error.empty() && target.isValid()) {
            transfer->error = "The server sent the request on to " + target.toUrl().toString().toStdString() +
                              ", where it was not sent";
        }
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

void WindowHost::captureScreen(Rect area, std::filesystem::path file, std::function<void(bool written)> done) {
    window_.views().refresh();
    const QImage screen = window_.grabWindow();
    if (screen.isNull()) return done(false);

    const qreal density = static_cast<qreal>(screen.width()) / window_.width();
    const QRectF place = window_.stage().mapRectToScene({area.x, area.y, area.width, area.height});
    ++capturing_;
    writer_.start([this, picture = screen.copy(QRectF(place.topLeft() * density, place.size() * density).toRect()),
                   file = std::move(file), done = std::move(done)]() mutable {
        QBuffer png;
        const bool written = picture.save(&png, "PNG") && Files::write(file, png.data().toStdString());
        QMetaObject::invokeMethod(
            &told_,
            [this, done = std::move(done), written] {
                --capturing_;
                done(written);
            },
            Qt::QueuedConnection);
    });
}

void WindowHost::finishCaptures() {
    while (capturing_ > 0) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

bool WindowHost::drawsPicture(const std::filesystem::path& file) const {
    // Decoded whole: a cut file has a sound header.
    return !QImage(QString::fromStdString(file.string())).isNull();
}

Vec2 WindowHost::screenSize() const {
    return designSize * static_cast<float>(window_.stage().scale() * window_.effectiveDevicePixelRatio());
}
