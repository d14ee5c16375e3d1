// The download layer over QNetworkAccessManager, waiting in a local event loop.
#include "platform/download.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <QUrl>

namespace ov {
namespace {

// Numbers in the range the old transfer control used for its failures.
constexpr int kErrBadAddress = 35750;
constexpr int kErrConnect = 35754;
constexpr int kErrTimeout = 35761;

void Fail(DownloadFailure *failure, int number, const std::string &description)
{
    // The caller may pass null when the reason does not matter.
    if (failure) {
        failure->number = number;
        failure->description = description;
    }
}

} // namespace

std::optional<std::string> DownloadText(const std::string &address, int timeoutMs, DownloadFailure *failure)
{
    const QUrl url(QString::fromStdString(address));
    if (!url.isValid() || (url.scheme() != "http" && url.scheme() != "https")) {
        Fail(failure, kErrBadAddress, "Invalid URL: " + address);
        return std::nullopt;
    }
    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    // Follows redirects, but not from https down to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply *reply = manager.get(request);
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    bool timedOut = false;
    // Connecting after get() is early enough, as finished comes through the event loop, which
    // starts below.
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        loop.quit();
    });
    // One limit for the whole transfer, redirects included; arriving data does not extend it.
    timer.start(timeoutMs);
    loop.exec();
    if (timedOut) {
        // The failure is reported as a timeout here and not read from the reply, whose error after
        // an abort would only say it was cancelled.
        reply->abort();
        delete reply;
        Fail(failure, kErrTimeout, "Request timed out");
        return std::nullopt;
    }
    // HTTP error answers such as 404 end here too, with the connect number.
    if (reply->error() != QNetworkReply::NoError) {
        // Copied out before the reply is deleted.
        const std::string why = reply->errorString().toStdString();
        delete reply;
        Fail(failure, kErrConnect, why);
        return std::nullopt;
    }
    const QByteArray body = reply->readAll();
    delete reply;
    // Built with the size, so zero bytes in the body are kept.
    return std::string(body.constData(), static_cast<size_t>(body.size()));
}

} // namespace ov
