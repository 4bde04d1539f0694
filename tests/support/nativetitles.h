#pragma once

#include "platform/windowcaption.h"

#include <QString>
#include <QWindow>

#include <map>
#include <optional>

// While it lives, records the titles that the windows hand to the window system through
// their native handles, in place of writing them.
class NativeTitles
{
public:
    NativeTitles() : m_previous(WindowCaption::setNativeWriter(&record)) { titles().clear(); }
    ~NativeTitles() { WindowCaption::setNativeWriter(m_previous); }
    NativeTitles(const NativeTitles &) = delete;
    NativeTitles &operator=(const NativeTitles &) = delete;

    // The title last handed over for window; std::nullopt when none was.
    std::optional<QString> last(const QWindow *window) const
    {
        const auto found = titles().find(window);
        return found == titles().end() ? std::nullopt : std::optional<QString>(found->second);
    }

private:
    static void record(QWindow &window, const QString &title) { titles()[&window] = title; }
    static std::map<const QWindow *, QString> &titles()
    {
        static std::map<const QWindow *, QString> shared;
        return shared;
    }

    WindowCaption::NativeWriter m_previous;
};
