#pragma once

#include <QObject>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace tamsel {

// Screen adaptation: every size is drawn on a 360 x 690 design and scaled to the screen.
// Widths scale with the screen width, heights with the screen height (split-screen mode:
// never below a 700-pixel height), radii and texts with the smaller of the two (minimum
// text adaptation). The system text size is ignored (text scale 1.0).
class ScreenUtil : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double screenWidth READ screenWidth NOTIFY screenSizeChanged)
    Q_PROPERTY(double screenHeight READ screenHeight NOTIFY screenSizeChanged)
    Q_PROPERTY(double scaleWidth READ scaleWidth NOTIFY screenSizeChanged)
    Q_PROPERTY(double scaleHeight READ scaleHeight NOTIFY screenSizeChanged)
    Q_PROPERTY(double scaleText READ scaleText NOTIFY screenSizeChanged)
    Q_PROPERTY(double textScaleFactor READ textScaleFactor CONSTANT)

public:
    static constexpr double designWidth = 360.0;
    static constexpr double designHeight = 690.0;

    static ScreenUtil *instance();
    static ScreenUtil *create(QQmlEngine *, QJSEngine *);

    void setScreenSize(const QSizeF &size);
    bool isScreenSizeKnown() const { return !m_size.isEmpty(); }

    double screenWidth() const { return m_size.width(); }
    double screenHeight() const { return m_size.height(); }
    double scaleWidth() const;
    double scaleHeight() const;
    double scaleText() const;
    double textScaleFactor() const { return 1.0; }

    Q_INVOKABLE double w(double designPixels) const { return designPixels * scaleWidth(); }
    Q_INVOKABLE double h(double designPixels) const { return designPixels * scaleHeight(); }
    Q_INVOKABLE double r(double designPixels) const { return designPixels * scaleText(); }
    Q_INVOKABLE double sp(double fontSize) const { return fontSize * scaleText(); }

signals:
    void screenSizeChanged();

private:
    // Not default-constructible from outside, so that QML takes the one instance from
    // create() instead of making its own.
    explicit ScreenUtil(QObject *parent = nullptr) : QObject(parent) {}
    QSizeF m_size{designWidth, designHeight};
};

} // namespace tamsel
