#include "editor/bodyedit.h"

#include "document/documentaide.h"
#include "editor/bodytext.h"

#include <QEvent>
#include <QFont>
#include <QFontMetricsF>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>
#include <limits>

namespace {

bool isUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::InputMethod:
    case QEvent::FocusIn:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

// The body's 12-point Courier sets 9 pixels a character, so that a line of 49 characters
// (a rule line, the step-table header) fits the field's width. The face that stands in for
// it is narrowed to no more than that pitch.
QFont bodyFace()
{
    constexpr qreal DesignPitch = 9;
    QFont face(QStringLiteral("Courier"), 12);
    const qreal pitch = QFontMetricsF(face).horizontalAdvance(QLatin1Char('M'));
    if (pitch > DesignPitch)
        face.setStretch(static_cast<int>(100 * DesignPitch / pitch));
    return face;
}

} // namespace

BodyEdit::BodyEdit(DocumentAide &document, QWidget *parent)
    : QPlainTextEdit(parent), m_document(document)
{
    setFont(bodyFace());
    setLineWrapMode(QPlainTextEdit::NoWrap);
    // A scroll bar that comes and goes would change the text width and so lay every line
    // out again.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setTabChangesFocus(true);
    connect(&m_document, &DocumentAide::bodyChanged, this, &BodyEdit::documentBodyChanged);
    connect(&m_document, &DocumentAide::bodyCursorChanged, this, &BodyEdit::documentCursorChanged);
    connect(this, &QPlainTextEdit::textChanged, this, &BodyEdit::fieldTextChanged);
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, &BodyEdit::fieldCursorMoved);
    if (!m_document.body().isEmpty())
        documentBodyChanged();
}

QString BodyEdit::bodyText() const
{
    return BodyText::toBody(document()->toRawText());
}

bool BodyEdit::isUpToDate() const
{
    return !m_bodyPending && !m_cursorPending && isShowingAll();
}

void BodyEdit::showDocument()
{
    showPart(std::numeric_limits<qsizetype>::max());
}

void BodyEdit::step()
{
    m_stepScheduled = false;
    showPart(m_bodyPending ? FirstPart : StepSize);
    if (!isShowingAll())
        scheduleStep();
}

// Shows the next part of the body: from its start when the document has a new body, else
// from where the last part ended; count characters or more, up to the end of a line.
void BodyEdit::showPart(qsizetype count)
{
    m_updatingField = true;
    const bool newBody = m_bodyPending;
    if (newBody) {
        m_bodyPending = false;
        m_cursorPending = true;
        m_showing = m_document.body();
        m_shownUpTo = 0;
    }
    if (newBody || !isShowingAll()) {
        qsizetype end = m_showing.size();
        if (count < end - m_shownUpTo) {
            const qsizetype lineEnd = m_showing.indexOf(u"\r\n", m_shownUpTo + count);
            end = lineEnd < 0 ? end : lineEnd + 2;
        }
        const QString part =
            BodyText::toShown(QStringView(m_showing).mid(m_shownUpTo, end - m_shownUpTo));
        if (newBody) {
            setPlainText(part);
        } else {
            QTextCursor atEnd(document());
            atEnd.movePosition(QTextCursor::End);
            document()->setUndoRedoEnabled(false);
            atEnd.insertText(part);
            document()->setUndoRedoEnabled(true);
        }
        m_shownUpTo = end;
    }
    placeCursor();
    m_updatingField = false;
}

void BodyEdit::placeCursor()
{
    if (!m_cursorPending)
        return;
    const int position = BodyText::shownPosition(m_document.body(), m_document.bodyCursor());
    const int shownEnd = document()->characterCount() - 1;
    if (position > shownEnd && !isShowingAll())
        return; // placed once the text up to it is shown
    QTextCursor cursor = textCursor();
    cursor.setPosition(std::min(position, shownEnd));
    setTextCursor(cursor);
    m_cursorPending = false;
}

// The user always acts on the whole body: what is still waiting is shown first.
bool BodyEdit::event(QEvent *event)
{
    if (isUserInput(event->type()))
        showDocument();
    return QPlainTextEdit::event(event);
}

bool BodyEdit::viewportEvent(QEvent *event)
{
    if (isUserInput(event->type()))
        showDocument();
    return QPlainTextEdit::viewportEvent(event);
}

// Shown when events next run rather than at once: a reader that sets the body line by line
// then costs one redraw.
void BodyEdit::documentBodyChanged()
{
    if (m_updatingDocument)
        return;
    m_bodyPending = true;
    scheduleStep();
}

void BodyEdit::documentCursorChanged()
{
    if (m_updatingDocument)
        return;
    m_cursorPending = true;
    scheduleStep();
}

void BodyEdit::scheduleStep()
{
    if (m_stepScheduled)
        return;
    m_stepScheduled = true;
    QTimer::singleShot(0, this, &BodyEdit::step);
}

void BodyEdit::fieldTextChanged()
{
    if (m_updatingField)
        return;
    const QString shown = document()->toRawText();
    m_updatingDocument = true;
    m_document.setBody(BodyText::toBody(shown));
    m_document.setBodyCursor(BodyText::bodyPosition(shown, textCursor().selectionStart()));
    m_updatingDocument = false;
}

void BodyEdit::fieldCursorMoved()
{
    if (m_updatingField)
        return;
    m_updatingDocument = true;
    m_document.setBodyCursor(
        BodyText::bodyPosition(document()->toRawText(), textCursor().selectionStart()));
    m_updatingDocument = false;
}
