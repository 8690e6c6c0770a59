#pragma once

#include "core/bloc/cubit.h"

#include <QtQml/qqmlregistration.h>

namespace tamsel {

namespace media {
TAMSEL_SIMPLE_STATE(MediaInitial)
TAMSEL_SIMPLE_STATE(MediaViewChanged)
} // namespace media

// The media page's section: 0 the videos, 1 the voices. One per opening of the page.
class MediaCubit : public Cubit {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the route")
    Q_PROPERTY(int currentViewIndex READ currentViewIndex NOTIFY viewIndexChanged)

public:
    MediaCubit() : Cubit(std::make_shared<media::MediaInitial>()) {}

    // Shows the section (also the one shown already) and tells so.
    Q_INVOKABLE void changeViewIndex(int index)
    {
        if (index != 0 && index != 1)
            return;
        m_index = index;
        emit viewIndexChanged();
        emitNew<media::MediaViewChanged>();
    }
    int currentViewIndex() const { return m_index; }

signals:
    void viewIndexChanged();

private:
    int m_index = 0;
};

} // namespace tamsel
