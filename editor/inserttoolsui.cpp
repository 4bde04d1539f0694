/*
 * Routes the main window's Ajout buttons, Undo, body changes and Recadre to InsertTools and
 * ReflowButton. It shows or hides Undo and Recadre as a result, and turns the body field's
 * selection into a document position.
 */
#include "editor/inserttoolsui.h"

#include "editor/bodyedit.h"
#include "editor/bodytext.h"
#include "editor/hlpgen.h"
#include "editor/inserttools.h"
#include "editor/picturebutton.h"
#include "editor/reflowbutton.h"

#include <QPushButton>
#include <QTextDocument>

void InsertToolsUi::click(int index)
{
    DocumentAide &document = m_window.document();
    Commun &commun = m_window.commun();
    // Button indexes equal the InsertKind values. 3 has no InsertKind and is Undo.
    switch (index) {
    case UndoIndex:
        InsertTools::undo(document, commun);
        m_window.ajoutButton(UndoIndex)->hide();
        return;
    case static_cast<int>(InsertKind::EqualsRule):
    case static_cast<int>(InsertKind::DashRule):
    case static_cast<int>(InsertKind::StepHeader):
    case static_cast<int>(InsertKind::SpacedTitle):
    case static_cast<int>(InsertKind::Banner):
        InsertTools::insert(document, commun, static_cast<InsertKind>(index), cursor());
        // Undo is shown after every insert, banner included.
        m_window.ajoutButton(UndoIndex)->show();
        return;
    default:
        return;
    }
}

void InsertToolsUi::bodyChanged()
{
    if (ReflowButton::bodyChanged(m_window.document(), m_window.commun()))
        m_window.recadreButton()->show();
}

void InsertToolsUi::clickRecadre()
{
    PictureButton *recadre = m_window.recadreButton();
    // A click that reaches a hidden Recadre does nothing.
    if (recadre->isHidden())
        return;
    ReflowButton::click(m_window.document(), m_window.platform());
    recadre->hide();
}

int InsertToolsUi::cursor() const
{
    // While the field is still showing a new body or cursor, the document's cursor is the
    // one that counts; otherwise the field's selection, which may have moved its anchor
    // without moving its cursor.
    const BodyEdit *field = m_window.bodyField();
    if (!field->isUpToDate())
        return m_window.document().bodyCursor();
    return BodyText::bodyPosition(field->document()->toRawText(),
                                  field->textCursor().selectionStart());
}
