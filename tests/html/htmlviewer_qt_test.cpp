#include "html/htmlviewer.h"

#include "platform/qtplatform.h"
#include "tempfolder.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Takes the place of the desktop's viewer for file URLs and keeps what it is handed.
class ViewerStandIn : public QObject
{
    Q_OBJECT

public:
    ViewerStandIn() { QDesktopServices::setUrlHandler(u"file"_s, this, "open"); }
    ~ViewerStandIn() override { QDesktopServices::unsetUrlHandler(u"file"_s); }

    QList<QUrl> opened;

public slots:
    void open(const QUrl &url) { opened << url; }
};

// Makes folder the current folder for the life of the object.
class CurrentFolder
{
public:
    explicit CurrentFolder(const QString &folder) : m_before(QDir::currentPath())
    {
        QDir::setCurrent(folder);
    }
    ~CurrentFolder() { QDir::setCurrent(m_before); }

private:
    QString m_before;
};

} // namespace

// The current file may be relative, as given on the command line; the desktop's viewer is
// handed the page by the URL of its absolute path, also in a folder whose name has a blank.
TEST(HtmlButton, ViewerGetsTheAbsoluteUrlOfThePageOfARelativeFile)
{
    for (const QString &folderName : {u"docs"_s, u"my docs"_s}) {
        TempFolder temp;
        ASSERT_TRUE(QDir(temp.folder()).mkdir(folderName));
        const QString folder = temp.path(folderName);
        const QString page = temp.write(folderName + u"/a.HTM"_s, "<HTML>");
        const CurrentFolder current(folder);

        QtPlatform platform;
        ViewerStandIn viewer;
        EXPECT_TRUE(openHtmlPage(u"a.hlp"_s, platform)) << folderName.toStdString();
        ASSERT_EQ(viewer.opened.size(), 1) << folderName.toStdString();
        EXPECT_EQ(viewer.opened.front(), QUrl::fromLocalFile(QDir(page).absolutePath()));
        EXPECT_TRUE(viewer.opened.front().isLocalFile());
        EXPECT_TRUE(QDir::isAbsolutePath(viewer.opened.front().toLocalFile()));
    }
}

#include "htmlviewer_qt_test.moc"
