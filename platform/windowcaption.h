#pragma once

#include <QString>

class QWidget;
class QWindow;

// The caption of a window whose caption comes from a phrase or a file name: shown exactly as
// it stands. Every such window sets its caption here.
namespace WindowCaption {

// Shows text as the caption of window (a top-level widget): a "[*]" in it is shown as it
// stands instead of being taken as the window-modified mark, and an empty text gives an
// empty caption. The text is also handed to the window system through the window's native
// handle, now and whenever the native window is created, since Qt's X11 window puts the
// program's name in place of an empty title.
void set(QWidget &window, const QString &text);

// The caption that set() last gave window; the window's title when set() never did.
QString of(const QWidget &window);

// Hands title to the window system as the title of window's native window.
using NativeWriter = void (*)(QWindow &window, const QString &title);

// Puts writer in place of the one in use and returns the one it replaces. The default
// writes the X11 title properties of an empty title and leaves every other title to Qt.
NativeWriter setNativeWriter(NativeWriter writer);

} // namespace WindowCaption
