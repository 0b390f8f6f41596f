#pragma once

#include <QByteArray>
#include <QIODevice>
#include <algorithm>
#include <cstring>

/// The body of a post, which the network library can read only once. The library sends a request again on its own,
/// on a new connection, when the one that it was written on ends without an answer; one whose body it cannot read
/// again fails instead (`ContentReSendError`), so that no server is sent a post twice, however its answer was lost.
class OnePassBody : public QIODevice {
public:
    explicit OnePassBody(QByteArray body) : body_(std::move(body)) { open(QIODevice::ReadOnly); }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return body_.size() - read_ + QIODevice::bytesAvailable(); }
    /// Cannot go back: that is the point. Answered without the warning that the base gives.
    bool seek(qint64 /*position*/) override { return false; }
    bool reset() override { return false; }

protected:
    qint64 readData(char* data, qint64 most) override {
        const qint64 count = std::min<qint64>(most, body_.size() - read_);
        std::memcpy(data, body_.constData() + read_, static_cast<std::size_t>(count));
        read_ += count;
        return count;
    }
    qint64 writeData(const char* /*data*/, qint64 /*count*/) override { return -1; }

private:
    QByteArray body_;
    qint64 read_ = 0;
};
