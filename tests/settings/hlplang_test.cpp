/*
 * Drives the language chooser dialog through ScriptedPlatform, whose dialogHandlers each play one
 * opening of the dialog, in the order they were pushed. Chooser sets up a folder holding two
 * phrase files and points the platform's program folder at it. It also gives Commun a current code
 * and a phrase 0 for the caption. chooseLanguage returns the combo's text as typed when OK is
 * pressed, an empty string when the text was emptied, and std::nullopt when the dialog is closed
 * without OK.
 */
#include "settings/hlplang.h"

#include "document/commun.h"
#include "nativetitles.h"
#include "scriptedplatform.h"
#include "tempfolder.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

// Copies the combo's item texts in list order.
QStringList items(const QComboBox &combo)
{
    QStringList list;
    for (int i = 0; i < combo.count(); ++i)
        list.append(combo.itemText(i));
    return list;
}

struct Chooser
{
    TempFolder folder;
    ScriptedPlatform platform;
    Commun commun;

    Chooser()
    {
        // The two files give the codes EN and FR that the combo lists.
        folder.write(QStringLiteral("vemlxFR.lan"), "Langue\r\n");
        folder.write(QStringLiteral("vemlxEN.lan"), "Language\r\n");
        platform.programFolderPath = folder.folder();
        commun.CodeLangue = QStringLiteral("FR");
        // Phrase 0 becomes the dialog's caption.
        commun.Phrases = {QStringLiteral("Choose")};
    }
};

TEST(LanguageChooser, ListsCodesShowsCurrentCodeAndReturnsTypedTextUnchanged)
{
    Chooser chooser;
    QStringList listed;
    QString shown;
    QString caption;
    chooser.platform.dialogHandlers.push_back([&](QDialog &dialog) {
        auto *combo = dialog.findChild<QComboBox *>(QStringLiteral("Combo1"));
        listed = items(*combo);
        shown = combo->currentText();
        caption = dialog.windowTitle();
        // Blanks and lower case are kept: the code comes back as " en ", neither trimmed nor
        // upper-cased.
        combo->setEditText(QStringLiteral(" en "));
        dialog.findChild<QAbstractButton *>(QStringLiteral("SSCommand1"))->click();
        return dialog.result();
    });
    const std::optional<QString> code = chooseLanguage(chooser.platform, nullptr, chooser.commun);
    EXPECT_EQ(listed, (QStringList{QStringLiteral("EN"), QStringLiteral("FR")}));
    EXPECT_EQ(shown, QStringLiteral("FR"));
    EXPECT_EQ(caption, QStringLiteral("Choose"));
    EXPECT_EQ(code, QStringLiteral(" en "));
}

TEST(LanguageChooser, ChoosingFromTheListOrEmptyingTheTextIsReturned)
{
    Chooser chooser;
    chooser.commun.CodeLangue = QStringLiteral("ZZ"); // not in the list: shown all the same
    QString shown;
    chooser.platform.dialogHandlers.push_back([&](QDialog &dialog) {
        auto *combo = dialog.findChild<QComboBox *>(QStringLiteral("Combo1"));
        shown = combo->currentText();
        // Index 0 is EN because the codes are listed in name order.
        combo->setCurrentIndex(0);
        static_cast<Hlplang &>(dialog).okButton()->click();
        return dialog.result();
    });
    // The second handler serves the second call, which empties the text; the result is an empty
    // string, distinct from the nullopt of a cancel.
    chooser.platform.dialogHandlers.push_back([](QDialog &dialog) {
        static_cast<Hlplang &>(dialog).combo()->setEditText(QString());
        static_cast<Hlplang &>(dialog).okButton()->click();
        return dialog.result();
    });
    EXPECT_EQ(chooseLanguage(chooser.platform, nullptr, chooser.commun), QStringLiteral("EN"));
    EXPECT_EQ(shown, QStringLiteral("ZZ"));
    EXPECT_EQ(chooseLanguage(chooser.platform, nullptr, chooser.commun), QString());
}

TEST(LanguageChooser, CloseBoxLeavesTheCodeAndEachOpeningListsCodesOnce)
{
    Chooser chooser;
    chooser.commun.Phrases.clear(); // a failed load: the caption is empty
    std::vector<QStringList> listed;
    QString caption = QStringLiteral("unset");
    for (int i = 0; i < 2; ++i) {
        chooser.platform.dialogHandlers.push_back([&](QDialog &dialog) {
            auto *combo = dialog.findChild<QComboBox *>(QStringLiteral("Combo1"));
            listed.push_back(items(*combo));
            caption = dialog.windowTitle();
            combo->setEditText(QStringLiteral("EN"));
            // Closing through the close box drops the typed EN: the call gives nullopt and no code
            // is returned.
            dialog.close();
            return dialog.result();
        });
        EXPECT_EQ(chooseLanguage(chooser.platform, nullptr, chooser.commun), std::nullopt);
    }
    ASSERT_EQ(listed.size(), 2u);
    // Two openings giving the same two codes show that the list is filled afresh each time rather
    // than appended to.
    EXPECT_EQ(listed[0], listed[1]);
    EXPECT_EQ(listed[1].size(), 2);
    EXPECT_EQ(caption, QString());
}

// Qt would drop a "[*]" as the window-modified mark, and X11 shows the program's name for
// an empty title: the window system gets phrase 0 as it stands.
TEST(LanguageChooser, CaptionIsShownExactlyAsPhraseZeroStands)
{
    NativeTitles titles;
    Chooser chooser;
    // The chooser is reused, so each pass pushes one handler for its one call.
    for (const QString &phrase : {QStringLiteral("Langue [*]"), QString()}) {
        chooser.commun.Phrases = {phrase};
        QString platformTitle = QStringLiteral("unset");
        std::optional<QString> windowSystemTitle;
        chooser.platform.dialogHandlers.push_back([&](QDialog &dialog) {
            dialog.show();
            platformTitle = dialog.windowHandle()->title();
            windowSystemTitle = titles.last(dialog.windowHandle());
            dialog.close();
            return dialog.result();
        });
        chooseLanguage(chooser.platform, nullptr, chooser.commun);
        EXPECT_EQ(platformTitle, phrase);
        EXPECT_EQ(windowSystemTitle, phrase);
    }
}

TEST(LanguageChooser, TypedCodeIsNeitherCompletedNorMatchedToTheList)
{
    Chooser chooser;
    const struct
    {
        const char *typed;
        bool enter;
    } cases[] = {{"e", false}, {"f", true}, {"en", true}, {"fr", false}};
    for (const auto &c : cases) {
        // The handler holds c by reference; this works because chooseLanguage runs it before the
        // loop moves on.
        chooser.platform.dialogHandlers.push_back([&](QDialog &dialog) {
            dialog.show();
            QLineEdit *edit = static_cast<Hlplang &>(dialog).combo()->lineEdit();
            edit->clear();
            edit->setFocus();
            QTest::keyClicks(edit, QLatin1String(c.typed));
            // Return is pressed in some cases, to check that it does not complete or select a list
            // entry either.
            if (c.enter)
                QTest::keyClick(edit, Qt::Key_Return);
            static_cast<Hlplang &>(dialog).okButton()->click();
            return dialog.result();
        });
        // "e" does not become EN and "fr" does not become FR: the text comes back as typed, case
        // included.
        EXPECT_EQ(chooseLanguage(chooser.platform, nullptr, chooser.commun),
                  QLatin1String(c.typed));
    }
}

TEST(LanguageChooser, EmptyFolderGivesEmptyListAndEditableText)
{
    Chooser chooser;
    TempFolder empty;
    chooser.platform.programFolderPath = empty.folder();
    int count = -1;
    chooser.platform.dialogHandlers.push_back([&](QDialog &dialog) {
        auto *combo = dialog.findChild<QComboBox *>(QStringLiteral("Combo1"));
        // With no phrase files the list is empty, but the edit field still takes a code.
        count = combo->count();
        combo->setEditText(QStringLiteral("de"));
        static_cast<Hlplang &>(dialog).okButton()->click();
        return dialog.result();
    });
    EXPECT_EQ(chooseLanguage(chooser.platform, nullptr, chooser.commun), QStringLiteral("de"));
    EXPECT_EQ(count, 0);
}

} // namespace
