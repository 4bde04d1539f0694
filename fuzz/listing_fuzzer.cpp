// Both listing readers on any bytes: they read to the end, set captions only, and a
// caption they set has no outer blanks.
#include "document/listing.h"
#include "fuzz/fuzzfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Commun commun;
    commun.Fichier = fuzzInputFile(data, size, "input.kvp");
    for (auto reader : {Cherche_Com1, Cherche_Com2}) {
        DocumentAide doc;
        fuzzCheck(bool(reader(doc, commun)));
        fuzzCheck(doc.title().isEmpty() && doc.body().isEmpty());
        fuzzCheck(!doc.isMerged(Touche::Row::Upper) && !doc.isMerged(Touche::Row::Lower));
        for (int slot = 0; slot < Touche::SlotCount; ++slot) {
            const QString caption = doc.caption(slot);
            fuzzCheck(!caption.startsWith(u' ') && !caption.endsWith(u' '));
            fuzzCheck(!caption.contains(u'*') && !caption.contains(u'='));
        }
    }
    return 0;
}
