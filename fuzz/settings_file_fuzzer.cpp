// The settings-file routines on any Sorbane.ini or .infos file. A read hands back at most
// 254 characters; a write sets its key, changes no other key's value and, done twice, gives
// the same file. What the settings load and the .infos read take from the file, the save
// writes back so that the next read takes it again, and the .infos read leaves the file as
// it was.
#include "document/blanks.h"
#include "document/commun.h"
#include "fuzz/fuzzfile.h"
#include "info/infosfile.h"
#include "settings/profilefile.h"
#include "settings/settingsfile.h"

#include <QFileInfo>

#include <array>
#include <utility>

namespace {

// Well-formed names only: a name with outer blanks, "=" or "]" is not one a file can hold.
const std::array<std::pair<QString, QString>, 5> Keys = {{
    {QStringLiteral("CHOIX"), QStringLiteral("Langue")},
    {QStringLiteral("CHOIX"), QStringLiteral("Cadrage")},
    {QStringLiteral("choix"), QStringLiteral("LANGUE")},
    {QStringLiteral("Documentation"), QStringLiteral("PC100")},
    {QStringLiteral("S"), QStringLiteral("k")},
}};

std::array<QString, Keys.size()> readKeys(const QString &path)
{
    std::array<QString, Keys.size()> values;
    for (size_t i = 0; i < Keys.size(); ++i) {
        values[i] = GetPrivateProfileString(Keys[i].first, Keys[i].second,
                                            QStringLiteral("\x01missing"), path);
        fuzzCheck(values[i].size() <= ProfileValueMax);
    }
    return values;
}

bool sameKey(size_t a, size_t b)
{
    return Keys[a].first.compare(Keys[b].first, Qt::CaseInsensitive) == 0 &&
           Keys[a].second.compare(Keys[b].second, Qt::CaseInsensitive) == 0;
}

// Whether a value written reads back as it is: one between a matching pair of quotes loses
// them, and one with a space or tab at an end (which only quotes can give) loses those.
bool readsBackAsItIs(const QString &value)
{
    if (value.isEmpty())
        return true;
    const QChar first = value.front(), last = value.back();
    for (const QChar blank : {u' ', u'\t'}) {
        if (first == blank || last == blank)
            return false;
    }
    return value.size() < 2 || first != last || (first != u'"' && first != u'\'');
}

void checkRoutines(const uint8_t *data, size_t size, const QString &path)
{
    const size_t chosen = size > 0 ? data[0] % Keys.size() : 0;
    const auto before = readKeys(path);
    const QString value = QStringLiteral("v%1").arg(size);
    fuzzCheck(WritePrivateProfileString(Keys[chosen].first, Keys[chosen].second, value, path));
    const auto after = readKeys(path);
    for (size_t i = 0; i < Keys.size(); ++i)
        fuzzCheck(after[i] == (sameKey(i, chosen) ? value : before[i]));
    const QByteArray once = fuzzFileBytes(path);
    fuzzCheck(WritePrivateProfileString(Keys[chosen].first, Keys[chosen].second, value, path));
    fuzzCheck(fuzzFileBytes(path) == once);
}

void checkSettings(const QString &folder)
{
    Commun loaded;
    loadSettings(loaded, folder);
    fuzzCheck(!Blanks::isBlank(loaded.CodeLangue) && loaded.CodeLangue.size() <= ProfileValueMax);
    fuzzCheck(saveSettings(loaded, folder));
    Commun again;
    loadSettings(again, folder);
    fuzzCheck(again.Cadrage_Auto == loaded.Cadrage_Auto);
    if (readsBackAsItIs(loaded.CodeLangue))
        fuzzCheck(again.CodeLangue == loaded.CodeLangue);
}

void checkInfos(const uint8_t *data, size_t size, const QString &folder)
{
    const QString path = fuzzInputFile(data, size, "prime.infos");
    const QString target = folder + QStringLiteral("/prime.hlp");
    Commun commun;
    commun.Cible = target;
    const InfosFields fields = Genere_Infos(commun);
    fuzzCheck(fuzzFileBytes(path) ==
              QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)));
    fuzzCheck(saveInfos(commun, fields));
    Commun again;
    again.Cible = target;
    const InfosFields back = Genere_Infos(again);
    fuzzCheck(back.pc100 == fields.pc100);
    for (const auto &[read, written] : {std::pair{back.programmeur, fields.programmeur},
                                        {back.date, fields.date},
                                        {back.module, fields.module},
                                        {back.partition, fields.partition}}) {
        if (readsBackAsItIs(written))
            fuzzCheck(read == written);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = fuzzInputFile(data, size, "Sorbane.ini");
    const QString folder = QFileInfo(path).path();
    checkRoutines(data, size, path);
    fuzzInputFile(data, size, "Sorbane.ini");
    checkSettings(folder);
    checkInfos(data, size, folder);
    return 0;
}
