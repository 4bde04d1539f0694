/*
 * Drives the main window's preview pictures and HTML page button. state reads the layout from the
 * widgets' visibility and the stored mini card top; Voir_Cartes hands that layout to the
 * saved-picture lookup and feeds the result back through apply, which keeps the stored top and the
 * widgets in step.
 */
#include "editor/previews.h"

#include "cards/savedpreviews.h"
#include "document/commun.h"
#include "editor/feedback.h"
#include "editor/hlpgen.h"
#include "editor/mainlayout.h"
#include "editor/picturebutton.h"
#include "editor/picturesurface.h"
#include "html/htmlviewer.h"
#include "platform/platform.h"

void Previews::Voir_Cartes()
{
    const SavedPreviews found = lookForSavedPictures(m_window.platform().screenHeightTwips(),
                                                     m_window.commun().Fichier, state());
    // A lookup that applies nothing leaves the pictures and the layout untouched.
    if (!found.applied)
        return;
    // A null picture keeps the one already shown.
    if (!found.miniCard.isNull())
        m_window.oncalc()->setImage(found.miniCard);
    if (!found.strip.isNull())
        m_window.bande()->setImage(found.strip);
    apply(found.state);
}

void Previews::Voir_Htm()
{
    // No answer leaves the button's visibility as it is.
    if (const std::optional<bool> show = htmlButtonShows(m_window.commun().Fichier))
        m_window.picHtml()->setVisible(*show);
}

void Previews::clickPicHtml()
{
    Clignote(m_window.platform(), m_window);
    openHtmlPage(m_window.commun().Fichier, m_window.platform());
}

void Previews::hideAll()
{
    m_window.setHeightTwips(PreviewLayout::HeightNone);
    m_window.oncalc()->hide();
    m_window.bande()->hide();
    m_window.picHtml()->hide();
}

PreviewLayout::State Previews::state() const
{
    PreviewLayout::State state;
    state.stripVisible = !m_window.bande()->isHidden();
    state.miniCardVisible = !m_window.oncalc()->isHidden();
    // The top comes from the member that apply stores in twips, not from the widget's pixel
    // position.
    state.miniCardTop = m_miniCardTop;
    state.windowHeight = m_window.heightTwips();
    return state;
}

void Previews::apply(const PreviewLayout::State &state)
{
    m_miniCardTop = state.miniCardTop;
    PictureSurface *oncalc = m_window.oncalc();
    // Only the vertical position changes; the twips top is converted to pixels.
    oncalc->move(oncalc->x(), twipsToPixels(m_miniCardTop));
    m_window.bande()->setVisible(state.stripVisible);
    oncalc->setVisible(state.miniCardVisible);
    // The window height is set after the previews' visibility.
    m_window.setHeightTwips(state.windowHeight);
}
