#pragma once

// The top-level windows of a program on an X display (a VirtualDisplay of the test's own),
// found by the program's process id, and the user's one act the tests need from outside:
// closing a window, as a window manager's close button asks for it. Without a window
// manager each top-level window is a child of the root window.

#include <QDeadlineTimer>
#include <QString>
#include <QThread>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <vector>

class XWindows
{
public:
    // Connects to the display named name (":N"); available() tells whether that worked.
    explicit XWindows(const QString &name)
    {
        m_connection = xcb_connect(name.toLatin1().constData(), nullptr);
        if (xcb_connection_has_error(m_connection))
            return;
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        m_pid = atom("_NET_WM_PID");
        m_protocols = atom("WM_PROTOCOLS");
        m_delete = atom("WM_DELETE_WINDOW");
    }

    ~XWindows() { xcb_disconnect(m_connection); }

    XWindows(const XWindows &) = delete;
    XWindows &operator=(const XWindows &) = delete;

    bool available() const { return m_delete != XCB_ATOM_NONE; }

    // The shown top-level windows of the process pid, from the bottom of the stack up.
    std::vector<xcb_window_t> windowsOf(qint64 pid)
    {
        std::vector<xcb_window_t> found;
        xcb_query_tree_reply_t *tree =
            xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, m_root), nullptr);
        if (!tree)
            return found;
        const xcb_window_t *children = xcb_query_tree_children(tree);
        for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
            if (shown(children[i]) && pidOf(children[i]) == pid)
                found.push_back(children[i]);
        }
        std::free(tree);
        return found;
    }

    // Waits at most ms for the process pid to show count windows or more; returns them.
    std::vector<xcb_window_t> waitForWindows(qint64 pid, std::size_t count, int ms)
    {
        const QDeadlineTimer bound(ms);
        std::vector<xcb_window_t> windows = windowsOf(pid);
        while (windows.size() < count && !bound.hasExpired()) {
            QThread::msleep(50);
            windows = windowsOf(pid);
        }
        return windows;
    }

    // Asks the window to close, as a window manager's close button does.
    void close(xcb_window_t window)
    {
        xcb_client_message_event_t event;
        std::memset(&event, 0, sizeof event);
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = window;
        event.type = m_protocols;
        event.data.data32[0] = m_delete;
        event.data.data32[1] = XCB_CURRENT_TIME;
        // With no event mask the event goes to the client that made the window.
        xcb_send_event(m_connection, 0, window, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char *>(&event));
        xcb_flush(m_connection);
    }

private:
    xcb_atom_t atom(const char *name)
    {
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, uint16_t(std::strlen(name)), name),
            nullptr);
        const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return found;
    }

    bool shown(xcb_window_t window)
    {
        xcb_get_window_attributes_reply_t *attributes = xcb_get_window_attributes_reply(
            m_connection, xcb_get_window_attributes(m_connection, window), nullptr);
        const bool viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(attributes);
        return viewable;
    }

    qint64 pidOf(xcb_window_t window)
    {
        xcb_get_property_reply_t *property = xcb_get_property_reply(
            m_connection, xcb_get_property(m_connection, 0, window, m_pid, XCB_ATOM_CARDINAL, 0, 1),
            nullptr);
        qint64 pid = -1;
        if (property && xcb_get_property_value_length(property) == 4)
            pid = *static_cast<const uint32_t *>(xcb_get_property_value(property));
        std::free(property);
        return pid;
    }

    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_root = XCB_WINDOW_NONE;
    xcb_atom_t m_pid = XCB_ATOM_NONE;
    xcb_atom_t m_protocols = XCB_ATOM_NONE;
    xcb_atom_t m_delete = XCB_ATOM_NONE;
};
