#include "cards/cardstyledialog.h"
#include "editor/bodyedit.h"
#include "editor/mainlayout.h"
#include "editor/picturebutton.h"
#include "editor/selectonfocus.h"
#include "windowfixture.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class CaptionRowsTest : public WindowTest
{
protected:
    // The started window, shown and active, so that focus changes reach the fields.
    HlpGen &startShown()
    {
        HlpGen &w = start();
        w.show();
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        return w;
    }

    // Waits until window is the active window. (A dialog counts as active as soon as its
    // main window is, so qWaitForWindowActive does not wait for it.)
    static bool activated(QWidget &window)
    {
        return QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; });
    }
};

} // namespace

TEST_F(CaptionRowsTest, RowToggleFlashesThenMergesAndSplitsKeepingTheHiddenCaptions)
{
    HlpGen &w = startShown();
    for (int slot = 0; slot < 10; ++slot)
        w.captionField(slot)->setText(QStringLiteral("key %1").arg(slot));
    document.setRowMerged(Touche::Row::Lower, true); // as a help file read leaves it

    PictureButton *upper = w.rowToggle(Touche::Row::Upper);
    QTest::mouseClick(upper, Qt::LeftButton);
    EXPECT_EQ(platform.sleeps, (std::vector<int>{500, 200}));
    EXPECT_EQ(upper->borderStyle(), 0);
    EXPECT_TRUE(document.isMerged(Touche::Row::Upper));
    EXPECT_TRUE(w.captionField(0)->isVisible());
    EXPECT_EQ(w.captionField(0)->width(), twipsToPixels(8900));
    for (int slot = 1; slot < 5; ++slot)
        EXPECT_TRUE(w.captionField(slot)->isHidden()) << slot;

    QTest::mouseClick(upper, Qt::LeftButton);
    EXPECT_EQ(platform.sleeps.size(), 4u);
    EXPECT_FALSE(document.isMerged(Touche::Row::Upper));
    EXPECT_EQ(w.captionField(0)->width(), twipsToPixels(1700));
    EXPECT_EQ(w.captionField(0)->width(), w.captionField(1)->width());
    for (int slot = 0; slot < 5; ++slot) {
        EXPECT_FALSE(w.captionField(slot)->isHidden()) << slot;
        EXPECT_EQ(document.caption(slot), QStringLiteral("key %1").arg(slot));
    }

    QTest::mouseClick(w.rowToggle(Touche::Row::Lower), Qt::LeftButton);
    EXPECT_FALSE(document.isMerged(Touche::Row::Lower));
    EXPECT_EQ(w.captionField(8)->text(), QStringLiteral("key 8"));
    EXPECT_FALSE(w.captionField(8)->isHidden());
}

TEST_F(CaptionRowsTest, FocusedFieldLosesItsOuterBlanksAndIsSelectedWhole)
{
    HlpGen &w = startShown();
    const std::pair<const char *, const char *> cases[] = {
        {"  word  ", "word"},
        {"   ", ""},
        {" two  words ", "two  words"},
        {"\tkept\t", "\tkept\t"}, // only the space character is a blank
    };
    for (const auto &[before, after] : cases) {
        w.bodyField()->setFocus();
        w.captionField(7)->setText(QString::fromUtf8(before));
        w.captionField(7)->setFocus();
        EXPECT_EQ(w.captionField(7)->text(), QString::fromUtf8(after)) << before;
        EXPECT_EQ(document.caption(7), QString::fromUtf8(after)) << before;
        EXPECT_EQ(w.captionField(7)->selectedText(), QString::fromUtf8(after)) << before;
    }

    // The title's trimming is a change of the title like any edit.
    w.bodyField()->setFocus();
    w.titleField()->setText(QStringLiteral("  Prime  "));
    commun.NomBase.clear();
    w.titleField()->setFocus();
    EXPECT_EQ(document.title(), QStringLiteral("Prime"));
    EXPECT_EQ(w.titleField()->selectedText(), QStringLiteral("Prime"));
    EXPECT_EQ(commun.NomBase, QStringLiteral("Prime"));

    // The body has no select-on-focus.
    w.titleField()->setFocus();
    document.setBody(QStringLiteral("  body  "));
    w.bodyField()->setFocus();
    EXPECT_EQ(document.body(), QStringLiteral("  body  "));
}

TEST_F(CaptionRowsTest, FieldFocusedByAClickKeepsItsWholeTextSelected)
{
    HlpGen &w = startShown();
    QLineEdit *fields[] = {w.captionField(3), w.titleField()};
    for (QLineEdit *field : fields) {
        SCOPED_TRACE(field->objectName().toStdString());
        w.bodyField()->setFocus();
        field->setText(QStringLiteral(" Solve "));
        const QPoint inside(4, field->height() / 2);
        QTest::mouseClick(field, Qt::LeftButton, {}, inside);
        EXPECT_EQ(QApplication::focusWidget(), field);
        EXPECT_EQ(field->selectedText(), QStringLiteral("Solve"));
        QTest::keyClicks(field, QStringLiteral("Root"));
        EXPECT_EQ(field->text(), QStringLiteral("Root")); // typing replaces the caption

        // Once the field has the focus, a click only places the cursor.
        QTest::mouseClick(field, Qt::LeftButton, {}, inside);
        EXPECT_FALSE(field->hasSelectedText());
    }
}

// A field that has the focus back after a dialog or after another window was active did
// not get the focus: its cursor and selection stay, and typing goes on where it was.
TEST_F(CaptionRowsTest, TypingGoesOnAfterADialogOrAnotherWindow)
{
    HlpGen &w = start(writeLines(QStringLiteral("prime.hlp"), {QStringLiteral("Prime")}));
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QLineEdit *title = w.titleField();
    QTest::mouseClick(title, Qt::LeftButton, {}, QPoint(4, title->height() / 2));
    ASSERT_EQ(title->selectedText(), QStringLiteral("Prime"));
    QTest::keyClick(title, Qt::Key_End);
    QTest::keyClicks(title, QStringLiteral("XY"));

    // Alt+B: the card style dialog, shown and confirmed with its OK button.
    bool dialogWasActive = false;
    platform.dialogHandlers.push_back([&](QDialog &dialog) {
        dialog.show();
        dialogWasActive = activated(dialog);
        QTest::mouseClick(static_cast<CardStyleDialog &>(dialog).okButton(), Qt::LeftButton);
        return dialog.result();
    });
    QTest::keyClick(title, Qt::Key_B, Qt::AltModifier);
    ASSERT_TRUE(dialogWasActive);
    ASSERT_TRUE(QFileInfo::exists(program.path(QStringLiteral("prime.BMP"))));
    w.activateWindow();
    ASSERT_TRUE(activated(w));
    ASSERT_EQ(QApplication::focusWidget(), title);
    QTest::keyClicks(title, QStringLiteral("Z"));
    EXPECT_EQ(title->text(), QStringLiteral("PrimeXYZ"));

    // Another window becomes active, then this one again.
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(activated(other));
    w.activateWindow();
    ASSERT_TRUE(activated(w));
    ASSERT_EQ(QApplication::focusWidget(), title);
    QTest::keyClicks(title, QStringLiteral("!"));
    EXPECT_EQ(title->text(), QStringLiteral("PrimeXYZ!"));

    // Tab into a caption and back: moving into a field still selects it whole.
    QTest::keyClick(title, Qt::Key_Tab);
    QWidget *next = QApplication::focusWidget();
    ASSERT_NE(next, title);
    QTest::keyClick(next, Qt::Key_Backtab);
    ASSERT_EQ(QApplication::focusWidget(), title);
    EXPECT_EQ(title->selectedText(), QStringLiteral("PrimeXYZ!"));
}

// The same after a popup: the field's own context menu, opened and closed with Escape, leaves
// a part of its text selected and the cursor where they were.
TEST_F(CaptionRowsTest, SelectionStaysAfterTheFieldsContextMenu)
{
    HlpGen &w = startShown();
    QLineEdit *fields[] = {w.titleField(), w.captionField(3)};
    for (QLineEdit *field : fields) {
        SCOPED_TRACE(field->objectName().toStdString());
        field->setText(QStringLiteral("Prime"));
        field->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), field);
        field->setSelection(1, 3);
        ASSERT_EQ(field->selectedText(), QStringLiteral("rim"));

        const QPoint inside(4, field->height() / 2);
        QContextMenuEvent menu(QContextMenuEvent::Mouse, inside, field->mapToGlobal(inside));
        QApplication::sendEvent(field, &menu);
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }));
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }));

        EXPECT_EQ(QApplication::focusWidget(), field);
        EXPECT_EQ(field->selectedText(), QStringLiteral("rim"));
        EXPECT_EQ(field->cursorPosition(), 4);
        QTest::keyClicks(field, QStringLiteral("X"));
        EXPECT_EQ(field->text(), QStringLiteral("PXe"));
    }
}

TEST_F(CaptionRowsTest, CaptionsSetByTheDocumentShowTheirStart)
{
    HlpGen &w = start();
    const QString caption = QStringLiteral("Solve: first root, R/S gives the second");
    document.setCaption(3, caption);
    document.setTitle(QString(80, QLatin1Char('t')));
    EXPECT_EQ(w.captionField(3)->text(), caption);
    EXPECT_EQ(w.captionField(3)->cursorPosition(), 0);
    EXPECT_EQ(w.titleField()->cursorPosition(), 0);
}

TEST_F(CaptionRowsTest, SelectionToutPassesOverControlsThatAreNotTextFields)
{
    HlpGen &w = start();
    SelectOnFocus::Selection_Tout(nullptr);
    SelectOnFocus::Selection_Tout(w.rowToggle(Touche::Row::Upper));
    w.captionField(2)->setText(QStringLiteral(" x "));
    SelectOnFocus::Selection_Tout(w.captionField(2));
    EXPECT_EQ(w.captionField(2)->text(), QStringLiteral("x"));
    EXPECT_EQ(w.captionField(2)->selectionStart(), 0);
}

TEST_F(CaptionRowsTest, KeyPictureCopiesTheUntrimmedTitleWithoutAFlash)
{
    HlpGen &w = startShown();
    platform.clipboardText = QStringLiteral("before");
    document.setTitle(QStringLiteral("  Prime numbers "));
    QTest::mouseClick(w.keyPicture(), Qt::LeftButton);
    EXPECT_EQ(platform.clipboardText, QStringLiteral("  Prime numbers "));
    EXPECT_EQ(platform.clipboardClears, 1);
    EXPECT_TRUE(platform.sleeps.empty());

    document.setTitle(QString());
    QTest::mouseClick(w.keyPicture(), Qt::LeftButton);
    EXPECT_EQ(platform.clipboardText, QString());
    EXPECT_EQ(platform.clipboardClears, 2);
}
