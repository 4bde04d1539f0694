// The reflow and the scan on any text: they agree with the plain tailed reflow (less the tail
// that the reflow no longer appends), and a second reflow changes nothing.
#include "document/reflow.h"
#include "files/textcodec.h"
#include "tests/document/reflowreference.h"

#include "fuzz/fuzzfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString body =
        TextCodec::decode(QByteArrayView(reinterpret_cast<const char *>(data), size));
    const QString reflowed = Recadre_Texte(body);
    fuzzCheck(Recadre_Texte(reflowed) == reflowed);

    Commun commun;
    Test_Cadrage(body, commun);
    fuzzCheck(commun.A_Recadrer == ReflowReference::scanFinds(body));

    if (size <= 4096) // the reference is quadratic
        fuzzCheck(reflowed + QStringLiteral("\r\n ") == ReflowReference::reflowWithTail(body));
    return 0;
}
