/*
 * Supplies the doubles and JSON builders that the thread tests put in place of the account, the
 * connection and the server's answers. A test sets the public fields of a double, and the next
 * call of an override answers from them; changed() has to be called when listeners should hear of
 * it. The builders for comments and posts lay down defaults and then insert the extras, so a test
 * replaces single keys and keeps the rest.
 */
#pragma once

// What the forum thread tests share: a current user the test sets, a connectivity answer the
// test sets, and post and comment answers built in place.
#include "core/network/network_info.h"
#include "shared/account/current_user.h"
#include "support/network_test.h"
#include "support/stub_current_user.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSet>

namespace tamsel::test {

class FakeCurrentUser final : public StubCurrentUser {
public:
    QString userId = QStringLiteral("7");
    bool admin = false;
    bool isMuted = false;
    bool answeredQuestionnaire = true;
    QString userGender = QStringLiteral("M");
    QSet<QString> rights; // "area/right"

    void changed() { emit profileChanged(); }

    QString id() const override { return userId; }
    QString userName() const override { return QStringLiteral("Salem"); }
    QString gender() const override { return userGender; }
    bool isAdmin() const override { return admin; }
    bool muted() const override { return isMuted; }
    // Rebuilds the profile from the flag on each call, so a flipped flag shows at once. Without
    // answers there is still a profile, just one whose usersQuestions is unset. The reference
    // points at the shared member, so the next call rewrites what a caller kept.
    const std::optional<ProfileModel> &profile() const override
    {
        answered = ProfileModel{};
        if (answeredQuestionnaire)
            answered->usersQuestions = UserQuestions{};
        return answered;
    }
    bool can(const QString &area, const QString &right) const override { return rights.contains(area + '/' + right); }

private:
    // Mutable because the const profile() fills it and has to return a reference that outlives the
    // call.
    mutable std::optional<ProfileModel> answered;
};

class FakeNetworkInfo final : public NetworkInfo {
public:
    bool online = true;
    QCoro::Task<bool> checkConnectivity() override { co_return online; }
};

// Starts with two likes and not liked, so an applied like reads 3. Comments share one date unless
// extra changes it.
inline QJsonObject commentJson(int id, int userId, const QString &text, const QJsonObject &extra = {})
{
    QJsonObject c{{"id", id},
                  {"comment", text},
                  {"likes_count", 2},
                  {"liked", false},
                  {"replies_count", 0},
                  {"replies", QJsonArray()},
                  {"created_at", "2025-03-01T10:00:00.000000Z"},
                  {"user", QJsonObject{{"id", userId}, {"name", QStringLiteral("User %1").arg(userId)}, {"gender", "M"}}}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        c.insert(it.key(), it.value());
    return c;
}

// The author is 9 while FakeCurrentUser is 7, so by default the reader is not the author. Extras
// replace whole values: a new "category" object is not merged with this one.
inline QJsonObject postAnswer(const QJsonArray &comments, const QJsonObject &extra = {})
{
    QJsonObject post{{"id", 5},
                     {"user_id", 9},
                     {"content", "Day 30 #recovery"},
                     {"anonymous", false},
                     {"allow_comments", true},
                     {"comments", comments},
                     {"category", QJsonObject{{"id", 1}, {"name", "General"}, {"allow_comments", true}, {"activated", true}}},
                     {"user", QJsonObject{{"id", 9}, {"name", "Author"}}}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        post.insert(it.key(), it.value());
    return QJsonObject{{"success", true}, {"message", "ok"}, {"data", post}};
}

inline QJsonObject envelope(bool success, const QString &message)
{
    return QJsonObject{{"success", success}, {"message", message}};
}

} // namespace tamsel::test
