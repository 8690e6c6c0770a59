#pragma once

#include <QQmlNetworkAccessManagerFactory>
#include <QString>

namespace tamsel::test {

// The network of the views' own loads (pictures, animated pictures) in the view tests and
// the page renderer: every http(s) address answers at once, from memory, with a small grey
// PNG. The tests never reach the real network (sample addresses such as cdn.test do not
// resolve, and each failed picture was a warning of the view), and a page shows the same
// with or without a network. Other schemes (qrc, file, data) load as usual. Given a folder,
// https://pictures.test/NAME answers with that folder's file NAME (the page renderer shows
// the back end's sample pictures so). Every address on kUnreachablePictureHost fails (404, no
// picture), for the views' placeholders.
class TestPictureNetworkFactory final : public QQmlNetworkAccessManagerFactory {
public:
    static constexpr const char *kUnreachablePictureHost = "unreachable.test";

    explicit TestPictureNetworkFactory(QString pictureFolder = {}) : m_pictureFolder(std::move(pictureFolder)) {}
    QNetworkAccessManager *create(QObject *parent) override;

private:
    QString m_pictureFolder;
};

} // namespace tamsel::test
