/*
 * Both readers go through a listing line by line, holding a cleaned comment in pending until the
 * next line decides which key it belongs to. That line uses up pending whether or not it names a
 * key. Captions are set through setKeyCaption, which drops any name slotOf does not recognise.
 */
#include "document/listing.h"

#include "document/blanks.h"
#include "files/textfile.h"

#include <optional>

namespace {

constexpr QStringView Label = u"LBL";
constexpr QStringView CommentMark = u"//";

void setKeyCaption(DocumentAide &doc, QStringView keyName, const QString &comment)
{
    if (const std::optional<int> slot = Touche::slotOf(keyName))
        doc.setCaption(*slot, comment);
}

// The key name of a mnemonic label line: from column 5 up to the first blank, upper case.
QString mnemonicKeyName(QStringView line)
{
    // The name starts at index 4, after the three letters of the label and one more character; a
    // line of four or fewer characters gives an empty name.
    const QStringView rest = line.size() > 4 ? line.sliced(4) : QStringView();
    const qsizetype blank = rest.indexOf(u' ');
    return (blank < 0 ? rest : rest.first(blank)).toString().toUpper();
}

} // namespace

Outcome Cherche_Com1(DocumentAide &doc, const Commun &commun)
{
    TextFileReader reader;
    if (Outcome opened = reader.open(commun.Fichier); !opened)
        return opened;
    std::optional<QString> pending;
    while (!reader.atEnd()) {
        const QString read = reader.readLine();
        const QStringView line = Blanks::trimmed(read);
        // Only the line right after a comment is tested for a label; any other line drops the
        // comment, so a comment one line away from its label is lost.
        if (pending) {
            if (line.startsWith(Label))
                setKeyCaption(doc, mnemonicKeyName(line), *pending);
            pending.reset();
        } else if (line.contains(CommentMark)) {
            // The comment is taken from the trimmed line's third character on, wherever "//"
            // stands in it.
            pending = Nettoie_Com(line.sliced(qMin<qsizetype>(2, line.size())));
        }
    }
    return Outcome::done();
}

Outcome Cherche_Com2(DocumentAide &doc, const Commun &commun)
{
    TextFileReader reader;
    if (Outcome opened = reader.open(commun.Fichier); !opened)
        return opened;
    std::optional<QString> pending;
    while (!reader.atEnd()) {
        const QString read = reader.readLine();
        const QStringView line = Blanks::trimmed(read);
        if (pending) {
            // The key name is everything from index 7 to the end of the trimmed line, so any text
            // after the name makes slotOf reject it.
            setKeyCaption(doc, line.size() > 7 ? line.sliced(7) : QStringView(), *pending);
            pending.reset();
        } else if (line.size() >= 10 && line.sliced(7, 3) == Label) {
            const qsizetype mark = line.indexOf(CommentMark);
            // The comment starts three characters after the mark, skipping "//" and the character
            // after it; qMin keeps the slice within a line that ends right after the mark.
            if (mark >= 0)
                pending = Nettoie_Com(line.sliced(qMin(mark + 3, line.size())));
        }
    }
    return Outcome::done();
}

QString Nettoie_Com(QStringView comLig)
{
    QString text = comLig.toString();
    for (QChar &c : text) {
        // Each character is replaced in place, so the text keeps its length until it is trimmed.
        if (c == u'*' || c == u'\u00A4' || c == u'=')
            c = u' ';
    }
    return Blanks::trimmed(text).toString();
}
