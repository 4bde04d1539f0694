/*
 * Converts between the document's body, which ends lines with CR LF, and the field's text, which
 * has one character per line end. It also maps cursor positions between the two. toShown and
 * toBody translate the text in each direction, character by character. shownPosition and
 * bodyPosition translate offsets, so a cursor saved on one side can be placed on the other.
 */
#include "editor/bodytext.h"

#include <algorithm>

namespace {

bool isLineEnd(QChar c)
{
    return c == QLatin1Char('\n') || c == QChar::ParagraphSeparator || c == QChar::LineSeparator;
}

} // namespace

namespace BodyText {

QString toShown(QStringView body)
{
    QString shown;
    shown.reserve(body.size());
    const qsizetype n = body.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = body[i];
        if (c == QLatin1Char('\r')) {
            if (i + 1 < n && body[i + 1] == QLatin1Char('\n')) {
                shown += QLatin1Char('\n');
                ++i;
            } else {
                shown += CrStandIn;
            }
        } else if (c == QLatin1Char('\n')) {
            shown += LfStandIn;
        } else {
            shown += c;
        }
    }
    return shown;
}

QString toBody(QStringView shown)
{
    QString body;
    // Reserves a sixteenth more room for the extra CR that each line end gains.
    body.reserve(shown.size() + shown.size() / 16);
    for (const QChar c : shown) {
        if (isLineEnd(c))
            body += QLatin1String("\r\n");
        else if (c == CrStandIn)
            body += QLatin1Char('\r');
        else if (c == LfStandIn)
            body += QLatin1Char('\n');
        else
            body += c;
    }
    return body;
}

int shownPosition(QStringView body, int bodyPosition)
{
    const qsizetype end = std::clamp<qsizetype>(bodyPosition, 0, body.size());
    int shown = 0;
    for (qsizetype i = 0; i < end; ++i) {
        if (body[i] == QLatin1Char('\r') && i + 1 < body.size() && body[i + 1] == QLatin1Char('\n'))
            ++i; // CR LF is one line end; stopping between the two leaves the line's end
        ++shown;
    }
    // Example: in "ab\r\nc", body position 3 lies between the CR and the LF. The loop counts a, b
    // and then the whole line end, giving 3, and this step takes one off to give 2, the end of
    // "ab". Position 4 gives 3, the start of "c".
    if (end > 0 && end < body.size() && body[end - 1] == QLatin1Char('\r') &&
        body[end] == QLatin1Char('\n'))
        --shown;
    return shown;
}

int bodyPosition(QStringView shown, int shownPosition)
{
    const qsizetype end = std::clamp<qsizetype>(shownPosition, 0, shown.size());
    int position = static_cast<int>(end);
    // Example: shown position 4, the end of "ab\nc", crosses one line end, so it becomes 5, the
    // end of "ab\r\nc".
    for (qsizetype i = 0; i < end; ++i) {
        if (isLineEnd(shown[i]))
            ++position;
    }
    return position;
}

} // namespace BodyText
