#pragma once

#include <QPlainTextEdit>

class DocumentAide;

// The body field: a plain text field in Courier 12 pt that shows the document's body and
// keeps it up to date. Whatever is typed, pasted or undone here reaches the document at
// once, with the cursor (the start of the selection) counted as the document counts it,
// a line end as two characters.
//
// A change of the document's body or cursor made by a command is shown when the window
// next handles events, so that a reader setting the body line by line costs one redraw.
// A long body is then shown in steps: its first part at once, the rest in parts of
// StepSize characters while events run. Any key, click, wheel or focus on the field, and
// showDocument, first show whatever is still waiting, so the user always acts on the
// whole body.
class BodyEdit : public QPlainTextEdit
{
    Q_OBJECT

public:
    static constexpr qsizetype FirstPart = 8 * 1024;  // characters shown at once
    static constexpr qsizetype StepSize = 128 * 1024; // characters added at each step

    BodyEdit(DocumentAide &document, QWidget *parent = nullptr);

    // Shows the document's body and cursor, whole, now.
    void showDocument();
    // True when the field shows the document's body and cursor whole.
    bool isUpToDate() const;
    // The field's text read back as a document body (CR LF line ends).
    QString bodyText() const;

protected:
    bool event(QEvent *event) override;
    bool viewportEvent(QEvent *event) override;

private:
    void documentBodyChanged();
    void documentCursorChanged();
    void scheduleStep();
    void step();
    void showPart(qsizetype count);
    bool isShowingAll() const { return m_shownUpTo >= m_showing.size(); }
    void placeCursor();
    void fieldTextChanged();
    void fieldCursorMoved();

    DocumentAide &m_document;
    bool m_bodyPending = false;
    bool m_cursorPending = false;
    bool m_stepScheduled = false;
    QString m_showing;               // the body being shown; the part from m_shownUpTo on
    qsizetype m_shownUpTo = 0;       // is still to be added
    bool m_updatingField = false;    // the field is being set from the document
    bool m_updatingDocument = false; // the document is being set from the field
};
