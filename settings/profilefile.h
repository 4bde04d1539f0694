#pragma once

#include "files/outcome.h"

#include <QString>

// The two settings-file routines that the settings file and the .infos file go through.
// A settings file is 8-bit Windows-1252 text: section lines "[name]" followed by that
// section's "key=value" lines. Section and key names are found without regard to case,
// and so is the file name. Lines end at CR LF, a lone CR or a lone LF; lines starting
// with ";" are comments. Both routines read the file once, in linear time, whatever it
// holds (binary data, no line end, tens of megabytes).

// Longest value handed back, as by a 255-character buffer ending in its NUL.
inline constexpr int ProfileValueMax = 254;

// The value of key in section of the file at path, without the blanks (spaces and tabs)
// around it, cut at its first NUL character, without the quotes around it when it stands
// between a matching pair of double or single quotes (`"EN"` and `'EN'` give EN; a lone
// quote or a quote at one end only is kept), and cut to ProfileValueMax characters. Returns
// defaultValue when the file, the section or the key is missing or the file cannot be
// read. The first matching section and, within it, the first matching key count.
QString GetPrivateProfileString(const QString &section, const QString &key,
                                const QString &defaultValue, const QString &path);

// The value of key in section of a settings file already read whole into data, found and
// cut as GetPrivateProfileString finds and cuts it; defaultValue when the section or the
// key is missing. Lets a caller take several keys from one read of the file.
QString profileValue(const QByteArray &data, const QString &section, const QString &key,
                     const QString &defaultValue);

// Sets key in section of the file at path to value, replacing the file atomically: an
// existing key line is rewritten in place as "key=value", a missing key added at the end of
// its section, a missing section at the end of the file, a missing file created; every other
// byte is kept, and new lines end in CR LF. A CR or LF in value is written as a blank; a
// value the read would not give back as it stands is written inside one more pair of double
// quotes (`"Bob"` as `""Bob""`, ` a ` as `" a "`). Fails with the reason, the file unchanged,
// when the file is there but cannot be read or written.
Outcome WritePrivateProfileString(const QString &section, const QString &key, const QString &value,
                                  const QString &path);
