#include "document/hlpfile.h"

#include "document/blanks.h"
#include "document/reflow.h"
#include "files/textfile.h"

namespace {

constexpr QChar Hash = u'#';
constexpr QChar Bar = u'|';
constexpr QChar Currency = u'\u00A4';
// A body line of this many characters calls for the reflow.
constexpr qsizetype TooLong = 50;

// The separator of both caption lines, chosen from all ten captions.
QChar separatorOf(const DocumentAide &doc)
{
    qsizetype hashes = 0;
    qsizetype bars = 0;
    for (int slot = 0; slot < Touche::SlotCount; ++slot) {
        const QString caption = doc.caption(slot);
        hashes += Compte_Car(caption, QStringView(&Hash, 1));
        bars += Compte_Car(caption, QStringView(&Bar, 1));
    }
    QChar separator = Hash;
    if (hashes != 0)
        separator = Bar;
    if (bars != 0)
        separator = Currency;
    return separator;
}

QString captionLine(const DocumentAide &doc, Touche::Row row, QChar separator)
{
    const int first = Touche::firstSlot(row);
    const int count = doc.isMerged(row) ? 1 : Touche::SlotsPerRow;
    QString line;
    for (int slot = first; slot < first + count; ++slot) {
        line += Blanks::trimmed(doc.caption(slot));
        line += separator;
    }
    return line;
}

// One caption line read into its row: exactly one separator makes a merged row with its
// first caption; otherwise a five row whose slots take the parts in turn.
void readCaptionLine(DocumentAide &doc, Touche::Row row, QStringView line)
{
    QChar separator = Hash;
    if (line.contains(Currency)) {
        separator = Currency;
    } else {
        const qsizetype bars = line.count(Bar);
        if (bars == 1 || bars == 5)
            separator = Bar;
    }
    const int first = Touche::firstSlot(row);
    if (line.count(separator) == 1) {
        doc.setRowMerged(row, true);
        doc.setCaption(first, line.first(line.indexOf(separator)).toString());
        return;
    }
    doc.setRowMerged(row, false);
    qsizetype pos = 0;
    for (int slot = first; slot < first + Touche::SlotsPerRow; ++slot) {
        const qsizetype end = line.indexOf(separator, pos);
        if (end < 0)
            break;
        doc.setCaption(slot, line.sliced(pos, end - pos).toString());
        pos = end + 1;
    }
}

} // namespace

Outcome Genere_Hlp(DocumentAide &doc, const QString &cible, bool cadrageAuto)
{
    const QChar separator = separatorOf(doc);
    const QString body = cadrageAuto ? Recadre_Texte(doc.body()) : doc.body();

    TextFileWriter writer;
    writer.writeLine(doc.title());
    writer.writeLine(captionLine(doc, Touche::Row::Upper, separator));
    writer.writeLine(captionLine(doc, Touche::Row::Lower, separator));
    writer.writeLine(body);
    if (Outcome written = writer.commit(cible); !written)
        return written;
    if (cadrageAuto)
        doc.setBody(body);
    return Outcome::done();
}

Outcome Cherche_Com3(DocumentAide &doc, Commun &commun)
{
    doc.setBody(QString());
    commun.A_Recadrer = false;

    TextFileReader reader;
    if (Outcome opened = reader.open(commun.Fichier); !opened)
        return opened;

    // The body is built here and set once at the end; checking the whole body then finds
    // what checking it after each line would have found, as the body only grows.
    QString body;
    bool bodyBlank = true;
    bool longLine = false;
    for (qsizetype number = 1; !reader.atEnd(); ++number) {
        const QString line = reader.readLine();
        if (number == 1) {
            doc.setTitle(Blanks::trimmed(line).toString());
        } else if (number == 2) {
            readCaptionLine(doc, Touche::Row::Upper, line);
        } else if (number == 3) {
            readCaptionLine(doc, Touche::Row::Lower, line);
        } else {
            if (line.size() >= TooLong)
                longLine = true;
            if (bodyBlank) {
                body = line;
                bodyBlank = Blanks::isBlank(line);
                if (!bodyBlank)
                    body.reserve(line.size() + reader.bytesLeft());
            } else {
                body += u"\r\n";
                body += Blanks::withoutTrailing(line);
            }
        }
    }
    doc.setBody(body);
    if (!commun.Cadrage_Auto) {
        if (longLine)
            commun.A_Recadrer = true;
        Test_Cadrage(body, commun);
    }
    return Outcome::done();
}

qsizetype Compte_Car(QStringView text, QStringView sought)
{
    if (sought.isEmpty())
        return 0;
    qsizetype count = 0;
    for (qsizetype found = text.indexOf(sought); found >= 0;
         found = text.indexOf(sought, found + 1))
        ++count;
    return count;
}
