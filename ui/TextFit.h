#pragma once

#include <QFont>
#include <QSizeF>
#include <QString>
#include <QStringList>

namespace torivane::ui {

// The smallest a caption's font may become to fit its control, as a share of the design's size.
inline constexpr double FontFloor = 0.8;

// How a caption fits the room its control gives it.
struct FittedText {
    QFont font;           // the design's font, or a smaller one
    bool wrapped = false; // broken into lines at word boundaries
    bool fits = false;    // false: not even at the floor, wrapped where the room allows
};

// Whether a caption is broken into lines at word boundaries only when it fits no other way (a
// button, a heading), or always, as a note is.
enum class Wrap { AsLastResort, Always };

// The largest size from the design's down to the floor, in quarter points, at which `text`
// fits `room` on its own lines (a caption's line breaks are kept); failing that, the largest
// at which it fits broken into lines at word boundaries, where the room is tall enough for
// them. Every control whose caption the language changes draws it this way.
FittedText fitText(const QString& text, const QFont& design, QSizeF room,
                   Wrap wrap = Wrap::AsLastResort);

// The largest font, from the design's size down to the floor, at which every one of `entries`
// fits `width` on one line: for the entries of a list or a drop-down. An entry that fits at no
// size does not make the others smaller.
QFont fontForEntries(const QStringList& entries, const QFont& design, qreal width);

// The last fitting of one control's caption, kept so that painting the control again costs no
// text layout while its text, font and room stay as they were.
class FitCache {
public:
    FittedText fit(const QString& text, const QFont& design, QSizeF room,
                   Wrap wrap = Wrap::AsLastResort);

private:
    QString m_text;
    QFont m_design;
    QSizeF m_room;
    Wrap m_wrap = Wrap::AsLastResort;
    bool m_valid = false;
    FittedText m_fitted;
};

} // namespace torivane::ui
