/*
 * Tests the editor window's documentation-info panel for the prime.infos profile file. The panel
 * starts hidden with its controls at designed twips positions. Opening it reads the
 * [Documentation] section, or creates that section with defaults, and fills four text fields and a
 * printer checkbox. Confirming writes the fields back and hides the panel. Each test starts a
 * window, opens the panel through openPanel, then compares the fields, the raw file bytes and the
 * platform calls recorded for busy state and write failures.
 */
#include "editor/infopanel.h"
#include "editor/picturebutton.h"
#include "outputsfixture.h"
#include "platform/twips.h"
#include "settings/profilefile.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace {

// Adds two helpers so every test opens the same file the same way.
class InfoPanelTest : public OutputsTest
{
protected:
    // Opens the panel as Alt+I does, for the documentation file of prime.kvp.
    InfoPanel &openPanel(HlpGen &w)
    {
        // The second argument is the editing frame's x. The tests below expect the panel's
        // top-left to equal the frame's once it is opened or confirmed.
        w.infoPanel()->Genere_Infos(infos(), w.editingFrame()->x());
        return *w.infoPanel();
    }

    // Every test reads and writes this one path in the program folder.
    QString infos() const { return program.path(QStringLiteral("prime.infos")); }
};

} // namespace

TEST_F(InfoPanelTest, PanelStandsOutOfSightWithItsControlsWhereDesigned)
{
    HlpGen &w = start();
    InfoPanel &panel = *w.infoPanel();
    EXPECT_TRUE(panel.isHidden());
    // Expected rectangles are written in twips and converted with toPixels, so they stay in the
    // units of the design.
    EXPECT_EQ(panel.geometry(), toPixels({9500, 60, 9360, 7500}));

    // Left, top, width, height in twips within the panel (Titre2 within the title band).
    const std::pair<const char *, TwipsRect> controls[] = {
        {"PanTit2", {280, 160, 5100, 795}},     {"Titre2", {0, 180, 5040, 375}},
        {"Label8", {1500, 1500, 2000, 245}},    {"Label7", {1500, 2100, 2000, 245}},
        {"Label4", {1500, 2700, 2000, 245}},    {"Label5", {1500, 3300, 2000, 245}},
        {"Label6", {1500, 3900, 2000, 245}},    {"Champ1", {4000, 1460, 3855, 285}},
        {"Champ2", {4000, 2060, 3855, 285}},    {"Champ3", {4000, 2660, 3855, 285}},
        {"Champ4", {4000, 3260, 3855, 285}},    {"Check1", {4000, 3860, 375, 255}},
        {"Cde_Valid", {4365, 5000, 630, 360}},  {"Cde_Annul", {5000, 5000, 630, 360}},
        {"Picture7", {7240, 5400, 1800, 1470}},
    };
    // Each control is looked up by object name, and a failure prints that name. A renamed control
    // fails here instead of being skipped.
    for (const auto &[name, at] : controls) {
        const QWidget *control = panel.findChild<QWidget *>(QString::fromLatin1(name));
        ASSERT_NE(control, nullptr) << name;
        EXPECT_EQ(control->geometry(), toPixels(at)) << name;
    }
    // The title label lives inside the PanTit2 band, which is why Titre2's rectangle is given
    // relative to the band and not the panel.
    EXPECT_EQ(panel.titleLabel()->parentWidget()->objectName(), QStringLiteral("PanTit2"));
    EXPECT_TRUE(panel.cancelButton()->isHidden());
    EXPECT_FALSE(panel.confirmButton()->pixmap().isNull());
    EXPECT_TRUE(panel.printerBox()->text().isEmpty());
    // The phrase load gave the six captions phrases 16 to 21.
    EXPECT_EQ(panel.titleLabel()->text(), QStringLiteral("P16"));
    // Label n shows phrase 16 + n: label 1 is P17 and label 5 is P21.
    EXPECT_EQ(panel.label(1)->text(), QStringLiteral("P17"));
    EXPECT_EQ(panel.label(5)->text(), QStringLiteral("P21"));
}

TEST_F(InfoPanelTest, NewFileIsCreatedAndShownOverTheEditingFrameWithTheFirstFieldSelected)
{
    HlpGen &w = startActive();
    InfoPanel &panel = openPanel(w);
    // A missing file is created with CR LF line ends and the keys in this order. PC100=Non matches
    // the unchecked box.
    EXPECT_EQ(TempFolder::read(infos()), "[Documentation]\r\nProgrammeur=Vemtra Emulator\r\n"
                                         "Date=2021\r\nModule=ML01\r\nPartition=989.999\r\n"
                                         "PC100=Non\r\n");
    EXPECT_EQ(panel.fields(), defaultInfos());
    EXPECT_EQ(panel.geometry().topLeft(), w.editingFrame()->geometry().topLeft());
    EXPECT_FALSE(panel.isHidden());
    EXPECT_FALSE(w.editingFrame()->isHidden());
    // Hit-testing the frame's centre proves the panel is stacked above the frame, since both are
    // visible.
    QWidget *onTop = w.childAt(w.editingFrame()->geometry().center());
    EXPECT_TRUE(onTop == &panel || panel.isAncestorOf(onTop));
    EXPECT_EQ(QApplication::focusWidget(), panel.field(1));
    // The first field's text is fully selected, so typing replaces it.
    EXPECT_EQ(panel.field(1)->selectedText(), QStringLiteral("Vemtra Emulator"));
    // Busy state is set once and cleared once around the open.
    EXPECT_EQ(platform.busyCalls, (std::vector<bool>{true, false}));
}

TEST_F(InfoPanelTest, TabKeepsTheFocusOnThePanelOverTheEditingFrame)
{
    HlpGen &w = startActive();
    document.setTitle(QStringLiteral("Prime"));
    InfoPanel &panel = openPanel(w);
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
        // Twelve strokes in each direction would expose any step where the tab chain leaves the
        // panel.
        for (int stroke = 0; stroke < 12; ++stroke) {
            press(key, Qt::NoModifier);
            QWidget *focused = QApplication::focusWidget();
            ASSERT_TRUE(focused && panel.isAncestorOf(focused))
                << "stroke " << stroke << " gave the focus to "
                << (focused ? focused->objectName().toStdString() : "nothing");
        }
    }
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("ZZ"));
    // The title set before opening is unchanged, so the keys reached a panel field and not the
    // title field underneath.
    EXPECT_EQ(document.title(), QStringLiteral("Prime")); // nothing typed under the panel
}

TEST_F(InfoPanelTest, ExistingFileIsShownTrimmedAndConfirmWritesTheFieldsBackAndHides)
{
    // The file has a comment line and no Module key. It also has a second section that reuses the
    // key name Date.
    writeLines(QStringLiteral("prime.infos"),
               {QStringLiteral("; kept"), QStringLiteral("[Documentation]"),
                QStringLiteral("Programmeur=  Ada  "), QStringLiteral("Date="),
                QStringLiteral("Partition=1.2"), QStringLiteral("PC100= yes"),
                QStringLiteral("[Other]"), QStringLiteral("Date=kept")});
    HlpGen &w = start();
    InfoPanel &panel = openPanel(w);
    // Values are trimmed of outer blanks, and " yes" checks the box.
    EXPECT_EQ(panel.fields(), (InfosFields{QStringLiteral("Ada"), QString(), QString(),
                                           QStringLiteral("1.2"), true}));

    panel.field(2)->setText(QStringLiteral(" 1984 "));
    panel.field(3)->clear();
    panel.printerBox()->setChecked(false);
    QTest::mouseClick(panel.confirmButton(), Qt::LeftButton);
    EXPECT_TRUE(panel.isHidden());
    // The comment and [Other] section survive. Module, absent before, is appended at the end of
    // its section. " 1984 " is quoted to keep its blanks, and the unchecked box writes Non.
    EXPECT_EQ(TempFolder::read(infos()),
              "; kept\r\n[Documentation]\r\nProgrammeur=Ada\r\nDate=\" 1984 \"\r\nPartition=1.2\r\n"
              "PC100=Non\r\nModule=\r\n[Other]\r\nDate=kept\r\n");
    EXPECT_EQ(panel.geometry().topLeft(), w.editingFrame()->geometry().topLeft());
    EXPECT_TRUE(platform.writeFailures.empty());
}

TEST_F(InfoPanelTest, QuotesTypedInTheFieldsSurviveSaveAndReopen)
{
    HlpGen &w = startActive();
    InfoPanel &panel = openPanel(w);
    const QString typed[] = {QStringLiteral("\"Bob\""), QStringLiteral("'84'"),
                             QStringLiteral("\"a\" \"b\""), QStringLiteral("\"1.2'")};
    for (int number = 1; number <= 4; ++number) {
        panel.field(number)->setFocus();
        panel.field(number)->selectAll();
        QTest::keyClicks(panel.field(number), typed[number - 1]);
    }
    const InfosFields fields{typed[0], typed[1], typed[2], typed[3], false};
    ASSERT_EQ(panel.fields(), fields);
    QTest::mouseClick(panel.confirmButton(), Qt::LeftButton);
    // A value that begins and ends with a quote, double or single, gets one more pair of double
    // quotes. "1.2' has unmatched quotes and is written bare.
    EXPECT_EQ(TempFolder::read(infos()), "[Documentation]\r\nProgrammeur=\"\"Bob\"\"\r\n"
                                         "Date=\"'84'\"\r\nModule=\"\"a\" \"b\"\"\r\n"
                                         "Partition=\"1.2'\r\nPC100=Non\r\n");
    // Opened and saved again, and again, the values stay as typed.
    for (int round = 0; round < 2; ++round) {
        // Two more open-and-confirm rounds check that quotes do not pile up or get stripped on
        // each pass.
        openPanel(w);
        EXPECT_EQ(panel.fields(), fields) << "round " << round;
        panel.confirm();
    }
    EXPECT_TRUE(platform.writeFailures.empty());
}

TEST_F(InfoPanelTest, UnusualFilesOpenWithoutHarmAndAreLeftUntilConfirmed)
{
    QByteArray binary;
    // Because 37 is odd, each run of 256 values of i gives every byte value once.
    for (int i = 0; i < 4096; ++i)
        binary += char(i * 37 % 256);
    const QString long300 = QString(300, QLatin1Char('x'));
    const std::pair<const char *, QByteArray> cases[] = {
        {"binary", binary},
        {"no section", "Programmeur=Ada\r\nPC100=Oui\r\n"},
        {"300 characters",
         "[Documentation]\r\nProgrammeur=" + long300.toLatin1() + "\r\nPC100=y\r\n"},
    };
    HlpGen &w = start();
    for (const auto &[label, bytes] : cases) {
        SCOPED_TRACE(label);
        program.write(QStringLiteral("prime.infos"), bytes);
        InfoPanel &panel = openPanel(w);
        // An existing file is only read on opening, unlike the missing file that gets defaults
        // written.
        EXPECT_EQ(TempFolder::read(infos()), bytes); // reading changes nothing
        if (QByteArray(label) == "300 characters") {
            // A 300-character value is cut to 254 characters when read.
            EXPECT_EQ(panel.field(1)->text(), long300.left(254));
            EXPECT_TRUE(panel.printerBox()->isChecked());
        } else {
            // Binary and section-less files give empty fields, not the defaults.
            EXPECT_EQ(panel.fields(), InfosFields{});
        }
        panel.confirm();
        EXPECT_TRUE(panel.isHidden());
        // After confirm, PC100 reads back as Oui or Non to match the checkbox.
        EXPECT_EQ(GetPrivateProfileString(QStringLiteral("Documentation"), QStringLiteral("PC100"),
                                          QString(), infos()),
                  panel.printerBox()->isChecked() ? QStringLiteral("Oui") : QStringLiteral("Non"));
    }
    EXPECT_TRUE(platform.writeFailures.empty());
}

TEST_F(InfoPanelTest, FileThatCannotBeWrittenIsToldAndThePanelStillOpensAndCloses)
{
    QDir(program.folder()).mkdir(QStringLiteral("prime.infos")); // a folder in its place
    HlpGen &w = start();
    InfoPanel &panel = openPanel(w);
    // Creating the default file fails once and is reported, yet the defaults still fill the
    // fields.
    ASSERT_EQ(platform.writeFailures.size(), 1u);
    EXPECT_EQ(platform.writeFailures[0].first, infos());
    EXPECT_FALSE(panel.isHidden());
    EXPECT_EQ(panel.fields(), defaultInfos());

    panel.confirm();
    // Confirm writes five keys but reports only one failure.
    ASSERT_EQ(platform.writeFailures.size(), 2u); // five keys, one message
    EXPECT_EQ(platform.writeFailures[1].first, infos());
    EXPECT_TRUE(panel.isHidden());
    EXPECT_TRUE(QFileInfo(infos()).isDir());
}

TEST_F(InfoPanelTest, ExistingFileThatCannotBeReplacedIsKeptAndToldOnce)
{
    // A name of the longest length leaves no room for the temporary copy beside it.
    const QString name = QString(249, QLatin1Char('p')) + QStringLiteral(".infos");
    const QByteArray previous = "[Documentation]\r\nProgrammeur=Ada\r\nPC100=Oui\r\n";
    const QString path = program.write(name, previous);
    HlpGen &w = start();
    InfoPanel &panel = *w.infoPanel();
    panel.Genere_Infos(path, w.editingFrame()->x());
    EXPECT_EQ(panel.field(1)->text(), QStringLiteral("Ada"));
    // Reading the long-named file reports nothing.
    EXPECT_TRUE(platform.writeFailures.empty());

    panel.field(1)->setText(QStringLiteral("Bob"));
    panel.confirm();
    ASSERT_EQ(platform.writeFailures.size(), 1u);
    EXPECT_EQ(platform.writeFailures[0].first, path);
    // The message is the system's text for a name that is too long.
    EXPECT_EQ(platform.writeFailures[0].second.toStdString(), "File name too long");
    // The failed replacement leaves the earlier contents byte for byte.
    EXPECT_EQ(TempFolder::read(path), previous);
    EXPECT_TRUE(panel.isHidden());
}
