#pragma once

#include "document/commun.h"
#include "document/documentaide.h"
#include "editor/hlpgen.h"
#include "files/textcodec.h"
#include "scriptedplatform.h"
#include "tempfolder.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QImage>

#include <memory>

// A main window on a scripted platform whose program folder is a fresh temporary folder.
// The phrase file of FR there holds "P0" to "P21", so each caption shows its index.
class WindowTest : public ::testing::Test
{
protected:
    WindowTest()
    {
        platform.programFolderPath = program.folder();
        platform.currentFolderPath = program.folder();
        writePhrases(QStringLiteral("FR"), numberedPhrases());
    }

    static QStringList numberedPhrases()
    {
        QStringList lines;
        for (int i = 0; i < 22; ++i)
            lines << QStringLiteral("P%1").arg(i);
        return lines;
    }

    // Writes a file of Windows-1252 lines ending in CR LF into the program folder.
    QString writeLines(const QString &name, const QStringList &lines) const
    {
        QByteArray bytes;
        for (const QString &line : lines)
            bytes += TextCodec::encode(line) + "\r\n";
        return program.write(name, bytes);
    }

    void writePhrases(const QString &code, const QStringList &lines) const
    {
        writeLines(QStringLiteral("vemlx%1.lan").arg(code), lines);
    }

    // A picture file of the given size saved as a bitmap under name.
    QString writeBitmap(const QString &name, QSize size) const
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        const QString path = program.path(name);
        image.save(path, "BMP");
        return path;
    }

    HlpGen &start(const QString &argument = QString())
    {
        window = std::make_unique<HlpGen>(commun, document, platform);
        window->startUp(argument);
        return *window;
    }

    TempFolder program;
    ScriptedPlatform platform;
    Commun commun;
    DocumentAide document;
    std::unique_ptr<HlpGen> window;
};
