#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace tamsel {

// One slide of the introduction.
struct OnboardingModel {
    std::optional<int> id;
    std::optional<QString> sort;
    std::optional<QString> image;          // the picture's address
    std::optional<QString> imageExtension; // "svg" for a vector picture
    std::optional<QString> title;          // what the picture's caption says, when the answer tells

    bool isSvg() const { return imageExtension && imageExtension->compare(QLatin1String("svg"), Qt::CaseInsensitive) == 0; }

    static OnboardingModel fromJson(const QJsonObject &json);
    bool operator==(const OnboardingModel &) const = default;
};

// The answer of GET /splashes: the slides in the order to show them.
struct OnboardingResponse {
    bool success = false;
    QString message;
    QList<OnboardingModel> data;

    static OnboardingResponse fromJson(const QJsonObject &json);
    bool operator==(const OnboardingResponse &) const = default;
};

} // namespace tamsel
