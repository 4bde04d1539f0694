// The help file reader on any bytes: it reads every file to its end, and what it reads,
// once written, reads back and writes again unchanged.
#include "document/hlpfile.h"
#include "fuzz/fuzzfile.h"

namespace {

bool sameDocument(const DocumentAide &a, const DocumentAide &b)
{
    for (int slot = 0; slot < Touche::SlotCount; ++slot) {
        if (a.caption(slot) != b.caption(slot))
            return false;
    }
    return a.title() == b.title() && a.body() == b.body() &&
           a.isMerged(Touche::Row::Upper) == b.isMerged(Touche::Row::Upper) &&
           a.isMerged(Touche::Row::Lower) == b.isMerged(Touche::Row::Lower);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Commun commun;
    commun.Cadrage_Auto = size > 0 && (data[0] & 1);
    commun.Fichier = fuzzInputFile(data, size, "input.hlp");
    DocumentAide first;
    fuzzCheck(bool(Cherche_Com3(first, commun)));
    if (commun.Cadrage_Auto)
        fuzzCheck(!commun.A_Recadrer);

    // Without reflow, so that the body goes out as it was read. A first write trims the
    // captions; from then on writing and reading change nothing.
    commun.Cadrage_Auto = false;
    const QString written = fuzzInputFile(nullptr, 0, "written.hlp");
    commun.Fichier = written;
    fuzzCheck(bool(Genere_Hlp(first, written, commun.Cadrage_Auto)));
    const QByteArray once = fuzzFileBytes(written);
    DocumentAide second;
    fuzzCheck(bool(Cherche_Com3(second, commun)));
    fuzzCheck(second.title() == first.title() && second.body() == first.body());

    fuzzCheck(bool(Genere_Hlp(second, written, commun.Cadrage_Auto)));
    fuzzCheck(fuzzFileBytes(written) == once);
    DocumentAide third;
    fuzzCheck(bool(Cherche_Com3(third, commun)));
    fuzzCheck(sameDocument(second, third));
    return 0;
}
