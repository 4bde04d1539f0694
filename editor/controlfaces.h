#pragma once

#include "platform/twips.h"

#include <QFont>
#include <QString>

// Small helpers for laying out a window's controls from its twips tables.

// A font by face name (the stand-ins are registered at start-up), size in points, bold.
inline QFont faceOf(const char *face, qreal points, bool bold)
{
    QFont font(QString::fromLatin1(face));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// Places a control at its design position and gives it its design name.
template <typename Control>
Control *place(Control *control, const TwipsRect &at, const QString &name)
{
    control->setGeometry(toPixels(at));
    control->setObjectName(name);
    return control;
}
