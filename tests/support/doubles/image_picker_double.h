#pragma once

// Test doubles of "core/platform/image_picker/image_picker.h".
#include "core/platform/image_picker/image_picker.h"

namespace tamsel {

// Test double: answers the queued results in order (cancelled once the queue is empty).
class FakeImagePicker final : public ImagePicker {
public:
    std::deque<std::optional<QString>> answers;
    int requests = 0;
    // How many of the requests also took videos.
    int mediaRequests = 0;

    QCoro::Task<std::optional<QString>> pickImage() override
    {
        ++requests;
        std::optional<QString> answer;
        if (!answers.empty()) {
            answer = answers.front();
            answers.pop_front();
        }
        co_return answer;
    }
    QCoro::Task<std::optional<QString>> pickMedia() override
    {
        ++mediaRequests;
        return pickImage();
    }
};

} // namespace tamsel
