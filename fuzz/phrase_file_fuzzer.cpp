// The phrase file reader on any bytes: it loads every file, keeps the file's first lines
// (ending at CR LF or a lone CR, as split here on their own) and fills the four header
// cells to their widths.
#include "document/commun.h"
#include "files/textcodec.h"
#include "fuzz/fuzzfile.h"
#include "settings/phraseindex.h"
#include "settings/phrasetable.h"

#include <QFileInfo>

namespace {

// The file's lines: split at each CR, a LF right after a CR belonging to that line end.
QList<QByteArray> lines(const QByteArray &bytes)
{
    QList<QByteArray> pieces = bytes.split('\r');
    for (qsizetype i = 1; i < pieces.size(); ++i) {
        if (pieces[i].startsWith('\n'))
            pieces[i].remove(0, 1);
    }
    if (pieces.last().isEmpty())
        pieces.removeLast();
    return pieces;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString path = fuzzInputFile(data, size, "vemlxFR.lan");
    Commun commun;
    commun.CodeLangue = QStringLiteral("fr");
    fuzzCheck(loadPhrases(commun, QFileInfo(path).path()));

    const QList<QByteArray> expected = lines(bytes);
    fuzzCheck(commun.Phrases.size() == qMin<qsizetype>(expected.size(), PhraseIndex::Count));
    for (qsizetype i = 0; i < commun.Phrases.size(); ++i)
        fuzzCheck(commun.Phrases[i] == TextCodec::decode(expected[i]));
    fuzzCheck(commun.Entete1.size() == 6 && commun.Entete2.size() == 22 &&
              commun.Entete3.size() == 11 && commun.Entete4.size() == 10);
    return 0;
}
