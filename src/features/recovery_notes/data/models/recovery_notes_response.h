#pragma once

#include "core/network/models/paginate_model.h"
#include "features/recovery_notes/data/models/recovery_note_model.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace tamsel {

struct RecoveryNotesData {
    std::optional<PaginateModel> paginate;
    std::optional<QList<RecoveryNoteModel>> items;

    static RecoveryNotesData fromJson(const QJsonObject &json);
    bool operator==(const RecoveryNotesData &) const = default;
};

// One page of the diary (GET /notes).
struct RecoveryNotesResponse {
    QString message; // "" when absent
    bool success = false;
    std::optional<RecoveryNotesData> data;

    static RecoveryNotesResponse fromJson(const QJsonObject &json);
    bool operator==(const RecoveryNotesResponse &) const = default;
};

// One note (GET /notes/<id>).
struct SingleRecoveryNoteResponse {
    QString message;
    bool success = false;
    std::optional<RecoveryNoteModel> data;

    static SingleRecoveryNoteResponse fromJson(const QJsonObject &json);
    bool operator==(const SingleRecoveryNoteResponse &) const = default;
};

} // namespace tamsel
