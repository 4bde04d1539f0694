#pragma once

#include "cards/cardstyledialog.h"
#include "document/filenames.h"
#include "editor/bodyedit.h"
#include "html/imagemodedialog.h"
#include "windowfixture.h"

#include <QApplication>
#include <QDir>
#include <QTest>

#include <functional>

// A main window whose outputs are written for real into temporary folders, driven by the
// keys and buttons a user would press.
class OutputsTest : public WindowTest
{
protected:
    // Shows the window and makes it the active window, so that its shortcuts take keys.
    HlpGen &startActive(const QString &argument = QString())
    {
        HlpGen &w = start(argument);
        w.show();
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        w.bodyField()->setFocus();
        return w;
    }

    // The key stroke, sent to the control that has the focus (the body field at start).
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::AltModifier)
    {
        QWidget *focused = QApplication::focusWidget();
        QTest::keyClick(focused ? focused : window.get(), key, modifiers);
    }

    // A mnemonic listing with comments at the labels of A, B' and E.
    QString writeListing(const QString &name) const
    {
        return writeLines(name, {QStringLiteral("// Start"), QStringLiteral("LBL A"),
                                 QStringLiteral("1"), QStringLiteral("// Next prime"),
                                 QStringLiteral("LBL B'"), QStringLiteral("// Show"),
                                 QStringLiteral("LBL E"), QStringLiteral("R/S")});
    }

    // Answers of the card style and image mode dialogs: the given choice, then OK. A dialog
    // of the other kind is a failure of the test.
    static std::function<int(QDialog &)> cardStyle(int style)
    {
        return [style](QDialog &dialog) {
            auto *cards = dynamic_cast<CardStyleDialog *>(&dialog);
            if (!cards) {
                ADD_FAILURE() << "the card style dialog was expected";
                return int(QDialog::Rejected);
            }
            cards->clickPicture(style);
            cards->confirm();
            return cards->result();
        };
    }
    static std::function<int(QDialog &)> imageMode(int mode)
    {
        return [mode](QDialog &dialog) {
            auto *html = dynamic_cast<HlpHTM *>(&dialog);
            if (!html) {
                ADD_FAILURE() << "the image mode dialog was expected";
                return int(QDialog::Rejected);
            }
            html->selectMode(mode);
            html->confirm();
            return html->result();
        };
    }

    // The converters of the build, copied into the program folder.
    void copyConverters() const
    {
        for (const char *name : {"bmp2png", "base64"}) {
            const QString target = program.path(QString::fromLatin1(name));
            QFile::copy(QStringLiteral(HLP_PROGRAM_FOLDER "/") + QString::fromLatin1(name), target);
            QFile(target).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
    }

    static qint64 sizeOf(const QString &path) { return QFileInfo(path).size(); }
};
