/*
 * Reads, creates and saves the .infos documentation file of a calculator program, all within its
 * Documentation section. readOrCreateInfos starts from defaultInfos. It either reads the five keys
 * from an existing file, or writes a new file holding those defaults. saveInfos writes each key
 * through WritePrivateProfileString, and infosPath derives the file's path from the target's name.
 */
#include "info/infosfile.h"

#include "document/blanks.h"
#include "files/filepresence.h"
#include "files/inputfile.h"
#include "files/pathcase.h"
#include "files/textfile.h"
#include "settings/profilefile.h"

#include <array>

namespace {

// Reading and writing use this same section name.
const QString Section = QStringLiteral("Documentation");

// The key's value in the Documentation section of the file's bytes, trimmed; empty when
// missing.
QString readKey(const QByteArray &data, const QString &key)
{
    return Blanks::trimmed(profileValue(data, Section, key, QString())).toString();
}

} // namespace

InfosFields defaultInfos()
{
    return {QStringLiteral("Vemtra Emulator"), QStringLiteral("2021"), QStringLiteral("ML01"),
            QStringLiteral("989.999"), false};
}

QString infosPath(const QString &target)
{
    // With no "/", lastIndexOf gives -1 and nameStart becomes 0. "d.v/prog" keeps its name because
    // its dot at 3 lies before nameStart 4, while "a/p.x.cal" becomes "a/p.x.infos".
    const qsizetype nameStart = target.lastIndexOf(QLatin1Char('/')) + 1;
    const qsizetype dot = target.lastIndexOf(QLatin1Char('.'));
    if (dot < nameStart)
        return target;
    return target.left(dot + 1) + QStringLiteral("infos");
}

Outcome readOrCreateInfos(const QString &infosFile, InfosFields &fields)
{
    fields = defaultInfos();
    if (Blanks::isBlank(infosFile))
        return Outcome::done();

    // The path is resolved so that a file whose name differs only in case is the one read.
    const QString path = PathCase::resolve(infosFile);
    if (fileIsPresent(path)) {
        QByteArray data;
        if (!InputFile::readAll(path, data))
            return Outcome::done(); // there, but unreadable: shown with the defaults, left alone
        fields.programmeur = readKey(data, QStringLiteral("Programmeur"));
        fields.date = readKey(data, QStringLiteral("Date"));
        fields.module = readKey(data, QStringLiteral("Module"));
        fields.partition = readKey(data, QStringLiteral("Partition"));
        const QString printer = readKey(data, QStringLiteral("PC100"));
        // An empty value gives a null QChar, which matches neither letter, so only values such as
        // "Oui" or "yes" set the box.
        const QChar first = printer.isEmpty() ? QChar() : printer.at(0).toUpper();
        fields.pc100 = first == QLatin1Char('O') || first == QLatin1Char('Y');
        return Outcome::done();
    }

    // The new file holds the defaults, and its "Non" matches the default false of pc100.
    TextFileWriter writer;
    writer.writeLine(u"[Documentation]");
    writer.writeLine(QString(QStringLiteral("Programmeur=") + fields.programmeur));
    writer.writeLine(QString(QStringLiteral("Date=") + fields.date));
    writer.writeLine(QString(QStringLiteral("Module=") + fields.module));
    writer.writeLine(QString(QStringLiteral("Partition=") + fields.partition));
    writer.writeLine(u"PC100=Non");
    return writer.commit(infosFile);
}

Outcome saveInfos(const QString &infosFile, const InfosFields &fields)
{
    if (Blanks::isBlank(infosFile))
        return Outcome::done();
    const std::array<std::pair<QString, QString>, 5> keys = {{
        {QStringLiteral("Programmeur"), fields.programmeur},
        {QStringLiteral("Date"), fields.date},
        {QStringLiteral("Module"), fields.module},
        {QStringLiteral("Partition"), fields.partition},
        {QStringLiteral("PC100"), fields.pc100 ? QStringLiteral("Oui") : QStringLiteral("Non")},
    }};
    // Only the first failure is kept: once firstFailure has failed, later failures no longer
    // replace it, but every key is still written.
    Outcome firstFailure = Outcome::done();
    for (const auto &[key, value] : keys) {
        Outcome written = WritePrivateProfileString(Section, key, value, infosFile);
        if (!written && firstFailure)
            firstFailure = std::move(written);
    }
    return firstFailure;
}
