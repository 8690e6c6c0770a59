#pragma once

namespace tamsel {

// Starts the load of the pictures library (list and pre-cached files) without waiting for
// it; the main layout runs it once when it opens. The pictures feature registers it.
class RemotePicturesLoader {
public:
    virtual ~RemotePicturesLoader() = default;
    virtual void loadRemotePictures() = 0;
};

} // namespace tamsel
