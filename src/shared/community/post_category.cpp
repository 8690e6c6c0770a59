/*
 * Reads and writes forum categories, checks a post's length against a category's limits, and
 * supplies the feed's fixed "All" tab. Both fromJson overloads go through one template, so the two
 * JSON forms give the same defaults. The tab is an ordinary PostCategory built in code, told apart
 * from the server's categories by its id.
 */
#include "shared/community/post_category.h"

#include <QCoreApplication>

#include "core/utilities/json_field_table.h"
#include "core/utilities/json_fields.h"

namespace tamsel {

namespace {
// Sorted, with a key for every lookup in readCategory; the two must change together.
constexpr const char *kCategoryKeys[] = {"activated",          "allow_attachments",  "allow_comments", "auto_approve",
                                 "background_color",   "description",        "hint_image",     "icon",
                                 "id",                 "max_content_length", "min_content_length",
                                 "name",               "posts_count",        "text_color"};

template <class Object>
PostCategory readCategory(const Object &json)
{
    const json::FieldTable<kCategoryKeys, Object> f(json);
    PostCategory c;
    c.id = json::optInt(f["id"]);
    c.description = json::optString(f["description"]);
    c.name = json::optString(f["name"]);
    c.icon = json::optString(f["icon"]);
    c.hintImage = json::optString(f["hint_image"]);
    c.backgroundColor = json::optString(f["background_color"]);
    c.textColor = json::optString(f["text_color"]);
    // These four flags are plain bools with false as the fallback, so a category that doesn't
    // mention a permission doesn't grant it, and nothing records that the key was missing.
    c.activated = json::boolOr(f["activated"], false);
    c.autoApprove = json::boolOr(f["auto_approve"], false);
    c.allowComments = json::boolOr(f["allow_comments"], false);
    c.allowAttachments = json::boolOr(f["allow_attachments"], false);
    c.minContentLength = json::optInt(f["min_content_length"]);
    c.maxContentLength = json::optInt(f["max_content_length"]);
    c.postsCount = json::optInt(f["posts_count"]);
    return c;
}

} // namespace

// The list holds just the kAllId entry; kNoneId has no tab. The reference stays valid for later
// calls, as they all return the same static list.
const QList<PostCategory> &forumTabs()
{
    // Built once, in the language of its first use, and kept for the run.
    static const QList<PostCategory> kTabs = [] {
        // Translators must be installed before the first call, or the untranslated name stays for
        // the run. The fields not set here keep their defaults: flags false, no length limits, no
        // post count.
        PostCategory all;
        all.id = PostCategory::kAllId;
        all.name = QCoreApplication::translate("PostCategory", "All");
        all.icon = QStringLiteral("assets/icons/forum_all.svg");
        all.backgroundColor = QStringLiteral("F2F4FF");
        all.textColor = QStringLiteral("008CF7");
        return QList<PostCategory>{all};
    }();
    return kTabs;
}

// Both limits are inclusive and each is checked only when given. With a minimum of 10 and a
// maximum of 200, lengths 10 and 200 pass while 9 and 201 fail; with neither limit, even 0 passes.
bool PostCategory::acceptsLength(qsizetype length) const
{
    if (minContentLength && length < *minContentLength)
        return false;
    return !maxContentLength || length <= *maxContentLength;
}

PostCategory PostCategory::fromJson(const QJsonObject &json)
{
    return readCategory(json);
}

PostCategory PostCategory::fromJson(const json::ByteObject &json)
{
    return readCategory(json);
}

// The activated flag is read but not written, so it doesn't survive a trip through toJson and
// fromJson. The other three flags are always written, as true or false.
QJsonObject PostCategory::toJson() const
{
    return {
        {QStringLiteral("id"), json::orNull(id)},
        {QStringLiteral("name"), json::orNull(name)},
        {QStringLiteral("icon"), json::orNull(icon)},
        {QStringLiteral("hint_image"), json::orNull(hintImage)},
        {QStringLiteral("background_color"), json::orNull(backgroundColor)},
        {QStringLiteral("text_color"), json::orNull(textColor)},
        {QStringLiteral("auto_approve"), autoApprove},
        {QStringLiteral("allow_comments"), allowComments},
        {QStringLiteral("allow_attachments"), allowAttachments},
        {QStringLiteral("min_content_length"), json::orNull(minContentLength)},
        {QStringLiteral("max_content_length"), json::orNull(maxContentLength)},
        {QStringLiteral("posts_count"), json::orNull(postsCount)},
        {QStringLiteral("description"), json::orNull(description)},
    };
}

} // namespace tamsel
