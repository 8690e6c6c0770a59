#pragma once

#include <QSet>
#include <QString>

namespace tamsel {

// The filter behind SafeHtml: turns HTML from the back end into rich text that holds only
// harmless formatting (paragraphs, headings, emphasis, lists, tables, line breaks) without
// attributes, and links with an http or https address and nothing else. Scripts, styles,
// frames, forms and their content are dropped, and so are pictures. Stray "<" and "&"
// become text; tags left open are closed.
//
// It runs in time linear in the input, whatever the input: nesting is bounded (deeper tags
// are dropped, their text stays) and no part of the text is scanned again for every "<".
class HtmlFilter {
public:
    static constexpr int kMaxDepth = 64;

    static QString sanitize(const QString &html);
    // An http or https address.
    static bool isSafeLink(const QString &href);

    // The tags that may appear in the output ("br" and "hr" without a closing tag).
    static const QSet<QString> &keptTags();
};

} // namespace tamsel
