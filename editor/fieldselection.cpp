/*
 * Builds the selection a field gets on focus: the trimmed text, selected from position 0.
 */
#include "editor/fieldselection.h"

#include "document/blanks.h"

FieldSelection FieldSelection::of(const QString &text)
{
    FieldSelection selection;
    selection.text = Blanks::trimmed(text).toString();
    selection.length = static_cast<int>(selection.text.size());
    return selection;
}
