/*
 * Adds three entries to Qt's font substitution table, so that fonts asked for by those names
 * resolve to Liberation faces.
 */
#include "platform/fonts.h"

#include <QFont>

void registerFontSubstitutions()
{
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Courier"), QStringLiteral("Liberation Mono"));
}
