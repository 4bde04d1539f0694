#pragma once

#include <QPlainTextEdit>

class DocumentAide;

// The body field, in Courier 12 pt. What is typed, pasted or undone reaches the document at
// once, with the cursor (the selection's start) counted as the document counts it, a line
// end as two characters. A command's change of the body or cursor is shown when events
// next run: FirstPart at once, the rest in StepSize parts while events run. Any key, click,
// wheel or focus on the field, and showDocument, first show all that is still waiting.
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
