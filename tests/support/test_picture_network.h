#pragma once

#include <QQmlNetworkAccessManagerFactory>

namespace tamsel::test {

// The network of the views' own loads (pictures, animated pictures) in the view tests and
// the page renderer: every http(s) address answers at once, from memory, with a small grey
// PNG. The tests never reach the real network (sample addresses such as cdn.test do not
// resolve, and each failed picture was a warning of the view), and a page shows the same
// with or without a network. Other schemes (qrc, file, data) load as usual.
class TestPictureNetworkFactory final : public QQmlNetworkAccessManagerFactory {
public:
    QNetworkAccessManager *create(QObject *parent) override;
};

} // namespace tamsel::test
