#pragma once

#include <QCoroTask>
#include <QString>

#include <stdexcept>

namespace tamsel {

// The photo library refused or failed to take an image.
class PhotoLibraryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The device's photo library (saving pictures for use as wallpapers).
class PhotoLibrary {
public:
    virtual ~PhotoLibrary() = default;
    // Whether the application may add photos now.
    virtual bool canAddPhotos() const = 0;
    // Asks the user for access where the platform asks; true when photos may be added.
    virtual QCoro::Task<bool> requestAccess() = 0;
    // Adds a copy of the image file to the library; throws PhotoLibraryError.
    virtual void addImage(const QString &filePath) = 0;
};

// This desktop: the "Tamsel" folder in the user's Pictures folder; nobody is asked.
class DesktopPhotoLibrary final : public PhotoLibrary {
public:
    bool canAddPhotos() const override { return true; }
    QCoro::Task<bool> requestAccess() override;
    void addImage(const QString &filePath) override;
};

} // namespace tamsel
