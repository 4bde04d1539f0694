#include "platform/windowcaption.h"

#include <QEvent>
#include <QGuiApplication>
#include <QVariant>
#include <QWidget>
#include <QWindow>

#if defined(HLP_HAVE_XCB) && QT_CONFIG(xcb)
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#endif

namespace {

const char *const CaptionProperty = "hlpExactCaption";
const char *const KeeperName = "hlpExactCaptionKeeper";

// Qt takes "[*]" in a window title as the place of the window-modified mark and shows
// "[*][*]" as "[*]".
const QString ModifiedMark = QStringLiteral("[*]");
const QString ShownMark = QStringLiteral("[*][*]");

#if defined(HLP_HAVE_XCB) && QT_CONFIG(xcb)

xcb_atom_t internAtom(xcb_connection_t *connection, const char *name)
{
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// Qt's X11 window writes the program's name for an empty title; write the empty title
// itself over it. Any other title Qt writes as it stands.
void writeTitle(QWindow &window, const QString &title)
{
    if (!title.isEmpty())
        return;
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_atom_t netWmName = internAtom(connection, "_NET_WM_NAME");
    const xcb_atom_t utf8 = internAtom(connection, "UTF8_STRING");
    if (netWmName != XCB_ATOM_NONE && utf8 != XCB_ATOM_NONE)
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, netWmName, utf8, 8, 0, nullptr);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                        0, nullptr);
    xcb_flush(connection);
}

#else

void writeTitle(QWindow &, const QString &) {}

#endif

WindowCaption::NativeWriter nativeWriter = writeTitle;

void handOver(QWidget &window)
{
    QWindow *handle = window.windowHandle();
    if (handle && handle->handle())
        nativeWriter(*handle, window.property(CaptionProperty).toString());
}

// Hands the caption over again whenever the window's native window is created or shown,
// since the platform window then writes Qt's title.
class NativeCaptionKeeper : public QObject
{
public:
    explicit NativeCaptionKeeper(QWidget &window) : QObject(&window)
    {
        setObjectName(QLatin1String(KeeperName));
        window.installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show || event->type() == QEvent::WinIdChange)
            handOver(*static_cast<QWidget *>(watched));
        return false;
    }
};

} // namespace

namespace WindowCaption {

void set(QWidget &window, const QString &text)
{
    window.setProperty(CaptionProperty, text);
    if (!window.findChild<QObject *>(QLatin1String(KeeperName), Qt::FindDirectChildrenOnly))
        new NativeCaptionKeeper(window);
    window.setWindowTitle(QString(text).replace(ModifiedMark, ShownMark));
    handOver(window);
}

QString of(const QWidget &window)
{
    const QVariant caption = window.property(CaptionProperty);
    return caption.isValid() ? caption.toString() : window.windowTitle();
}

NativeWriter setNativeWriter(NativeWriter writer)
{
    const NativeWriter previous = nativeWriter;
    nativeWriter = writer;
    return previous;
}

} // namespace WindowCaption
