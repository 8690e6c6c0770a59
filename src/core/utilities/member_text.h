#pragma once

#include <QString>
#include <QStringView>

namespace tamsel::member_text {

// Text written by a member (a post, a comment, a chat message, a name, a promise) is shown
// beside the application's own text in both reading directions. A direction control inside
// it must not reach past its end, and its own first strong character decides the direction
// it reads in, whatever the page's direction.

// Whether the text's first strong character (outside any isolate it holds) reads right to
// left; a text without one reads left to right.
bool startsRightToLeft(QStringView text);

// The text with every embedding, override and isolate it opens closed at its end, and every
// closer that would end one opened outside it dropped; its emoji as the application's fonts
// draw them (drawnText in core/theme/app_fonts.h: no presentation selectors). The forms
// below are made from it.
QString balanced(QStringView text);

// `balanced` for a text shown in segments (a message between its mentions, each segment made
// into markup of its own): what a segment leaves open stays open over the segments after it,
// and `close` gives the closers of what is still open at the end.
//
//     Balancer b;
//     for (const QString &segment : segments)
//         out += escape(b.take(segment));
//     out += b.close();
class Balancer {
public:
    // The segment with every closer that would end something opened outside the text dropped.
    QString take(QStringView segment);
    // The closers of what the segments taken so far left open, innermost first.
    QString close();

private:
    // What is open, innermost last, as the closer of each.
    QString m_open;
};

// The balanced text in a first-strong isolate (U+2068 ... U+2069): for a member's text put
// inside a line of ours ("Replying to" and a name), so that it cannot reorder the line.
QString isolated(QStringView text);

// An empty text stays empty.
//
// A member's text shown as a paragraph of its own: led by a mark of its first strong
// direction (so the paragraph takes that direction and the view's automatic alignment its
// side) and isolated.
QString paragraph(QStringView text);

// The same for a form of the text made for showing (its rich text with the links marked
// up, made from `balanced(text)`): `shown` between the mark of `text`'s direction and the
// isolate.
QString paragraph(QStringView text, QStringView shown);

} // namespace tamsel::member_text
