/*
 * Maps the CHOIX keys of Sorbane.ini to CodeLangue and Cadrage_Auto through the settings-file
 * routines, falling back to FR and to off when a value is absent.
 */
#include "settings/settingsfile.h"

#include "document/blanks.h"
#include "document/commun.h"
#include "settings/profilefile.h"

namespace {

const QString Section = QStringLiteral("CHOIX");
const QString LangueKey = QStringLiteral("Langue");
const QString CadrageKey = QStringLiteral("Cadrage");

} // namespace

QString settingsPath(const QString &programFolder)
{
    QString folder = programFolder;
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder + QStringLiteral("Sorbane.ini");
}

void loadSettings(Commun &commun, const QString &programFolder)
{
    const QString path = settingsPath(programFolder);
    const QString langue = GetPrivateProfileString(Section, LangueKey, QString(), path);
    // Blanks between quotes come back from the routine: a value of blanks is still none.
    commun.CodeLangue = Blanks::isBlank(langue) ? QStringLiteral("FR") : langue;
    const QString cadrage = GetPrivateProfileString(Section, CadrageKey, QString(), path);
    // Only the first character counts: oui sets the flag, while Non or an empty value clears it.
    commun.Cadrage_Auto = !cadrage.isEmpty() && cadrage.at(0).toUpper() == QLatin1Char('O');
}

Outcome saveSettings(const Commun &commun, const QString &programFolder)
{
    const QString path = settingsPath(programFolder);
    // Both writes run even when the first fails, and the second rereads the file the first wrote.
    // The ternary returns the Langue failure first, else the Cadrage outcome.
    const Outcome langue = WritePrivateProfileString(Section, LangueKey, commun.CodeLangue, path);
    const Outcome cadrage = WritePrivateProfileString(
        Section, CadrageKey, commun.Cadrage_Auto ? QStringLiteral("Oui") : QStringLiteral("Non"),
        path);
    return langue ? cadrage : langue;
}
