// The settings-file routines on any Sorbane.ini or .infos file. A read hands back at most
// 254 characters; a write sets its key to a value taken from the input, which then reads
// back as it was written (quotes, blanks and tabs at its ends included), changes no other
// key's value and, done twice, gives the same file. Whatever the settings load and the
// .infos read take from the file, the save writes back so that the next read takes it
// again, and the .infos read leaves the file as it was.
#include "document/blanks.h"
#include "document/commun.h"
#include "files/textcodec.h"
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

// A value to write, from the input's bytes after its first: without the NUL, CR and LF
// that no value of a line holds, and no longer than a read hands back.
QString valueFrom(const uint8_t *data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    bytes.remove(0, 1);
    bytes.removeIf([](char c) { return c == '\0' || c == '\r' || c == '\n'; });
    return TextCodec::decode(bytes.left(ProfileValueMax));
}

void checkRoutines(const uint8_t *data, size_t size, const QString &path)
{
    const size_t chosen = size > 0 ? data[0] % Keys.size() : 0;
    const auto before = readKeys(path);
    const QString value = valueFrom(data, size);
    fuzzCheck(
        bool(WritePrivateProfileString(Keys[chosen].first, Keys[chosen].second, value, path)));
    const auto after = readKeys(path);
    for (size_t i = 0; i < Keys.size(); ++i)
        fuzzCheck(after[i] == (sameKey(i, chosen) ? value : before[i]));
    const QByteArray once = fuzzFileBytes(path);
    fuzzCheck(
        bool(WritePrivateProfileString(Keys[chosen].first, Keys[chosen].second, value, path)));
    fuzzCheck(fuzzFileBytes(path) == once);
}

void checkSettings(const QString &folder)
{
    Commun loaded;
    loadSettings(loaded, folder);
    fuzzCheck(!Blanks::isBlank(loaded.CodeLangue) && loaded.CodeLangue.size() <= ProfileValueMax);
    fuzzCheck(bool(saveSettings(loaded, folder)));
    Commun again;
    loadSettings(again, folder);
    fuzzCheck(again.Cadrage_Auto == loaded.Cadrage_Auto);
    fuzzCheck(again.CodeLangue == loaded.CodeLangue);
}

void checkInfos(const uint8_t *data, size_t size, const QString &folder)
{
    const QString path = fuzzInputFile(data, size, "prime.infos");
    const QString infosFile = infosPath(folder + QStringLiteral("/prime.hlp"));
    InfosFields fields;
    static_cast<void>(readOrCreateInfos(infosFile, fields));
    fuzzCheck(fuzzFileBytes(path) ==
              QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)));
    fuzzCheck(bool(saveInfos(infosFile, fields)));
    InfosFields back;
    static_cast<void>(readOrCreateInfos(infosFile, back));
    fuzzCheck(back == fields);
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
