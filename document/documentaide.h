#pragma once

#include "document/touche.h"

#include <QObject>
#include <QString>

#include <array>

// The help document: a title, the captions of the ten label keys in two rows, one row
// mode per row, and a body of free text with CR LF between its lines. The main window's
// fields are its view: every change made here, by a reader or a command, is signalled as
// the user's typing would be, and the window's edits come back through the setters.
class DocumentAide : public QObject
{
    Q_OBJECT

public:
    // Widths of a caption box in twips: each of a row's five, and a merged row's one.
    static constexpr int CaptionWidth = 1700;
    static constexpr int MergedWidth = 8900;

    explicit DocumentAide(QObject *parent = nullptr);

    QString title() const { return m_title; }
    void setTitle(const QString &title);

    QString caption(int slot) const;
    void setCaption(int slot, const QString &text);

    // Merged: the row shows the caption of its first slot across the whole row; the other
    // four keep their text while hidden.
    bool isMerged(Touche::Row row) const { return m_merged[static_cast<int>(row)]; }
    void setRowMerged(Touche::Row row, bool merged);

    // Width in twips of a caption box, from its row's mode: 8900 for a merged row's first
    // box, 1700 otherwise. A row is merged exactly when its first box is 8900 wide.
    int captionWidth(int slot) const;
    // Whether a caption box is shown: all but the four hidden by a merged row.
    bool isCaptionVisible(int slot) const;

    // Body text, CR LF between lines.
    QString body() const { return m_body; }
    void setBody(const QString &body);

    // Insertion point in the body, counted in characters from 0; a line end counts two.
    int bodyCursor() const { return m_cursor; }
    void setBodyCursor(int position);

    // Makes this document a copy of from: title, captions, row modes, body and insertion
    // point. An output command writes from such a copy, taken when it starts, so that what
    // the user or another command changes meanwhile does not reach its file.
    void copyFrom(const DocumentAide &from);

    // Title, the ten captions and the body become empty; the row modes stay.
    void clearFields();
    // Both rows become five.
    void resetRows();

signals:
    void titleChanged();
    void captionChanged(int slot);
    void rowModeChanged(Touche::Row row);
    void bodyChanged();
    void bodyCursorChanged();

private:
    QString m_title;
    std::array<QString, Touche::SlotCount> m_captions;
    std::array<bool, 2> m_merged{false, false};
    QString m_body;
    int m_cursor = 0;
};
