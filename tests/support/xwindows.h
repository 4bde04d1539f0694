#pragma once

// The top-level windows of a program on an X display (a VirtualDisplay of the test's own),
// found by the program's process id, with their names; and the user's acts the tests need
// from outside: closing a window, as a window manager's close button asks for it, and typing
// keys and clicking, as the keyboard and the mouse do (through the XTest extension). Without
// a window manager each top-level window is a child of the root window.

#include <QDeadlineTimer>
#include <QString>
#include <QThread>

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <initializer_list>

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
        m_name = atom("_NET_WM_NAME");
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

    // The window's name, its title as the window system shows it (Qt sets _NET_WM_NAME);
    // empty when it has none.
    QString nameOf(xcb_window_t window)
    {
        xcb_get_property_reply_t *property = xcb_get_property_reply(
            m_connection,
            xcb_get_property(m_connection, 0, window, m_name, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
            nullptr);
        QString name;
        if (property)
            name = QString::fromUtf8(static_cast<const char *>(xcb_get_property_value(property)),
                                     xcb_get_property_value_length(property));
        std::free(property);
        return name;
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

    // Key symbols of the keys the tests press (X11's keysymdef.h).
    static constexpr uint32_t AltKey = 0xffe9;
    static constexpr uint32_t ShiftKey = 0xffe1;
    static constexpr uint32_t ReturnKey = 0xff0d;
    static constexpr uint32_t EscapeKey = 0xff1b;
    static constexpr uint32_t EndKey = 0xff57;

    // Presses and releases the key of keysym (a Latin-1 letter is its own keysym: 's' for
    // S) while the held keys are down, as a user's fingers would; the keys go wherever the X
    // server sends them, the focus window. Returns false when a key is not on the keyboard.
    bool pressKey(uint32_t keysym, std::initializer_list<uint32_t> held = {})
    {
        std::vector<xcb_keycode_t> down;
        for (const uint32_t key : held) {
            const xcb_keycode_t code = keycodeOf(key);
            if (code == 0)
                return false;
            down.push_back(code);
        }
        const xcb_keycode_t code = keycodeOf(keysym);
        if (code == 0)
            return false;
        for (const xcb_keycode_t held : down)
            fake(XCB_KEY_PRESS, held);
        fake(XCB_KEY_PRESS, code);
        fake(XCB_KEY_RELEASE, code);
        for (auto it = down.rbegin(); it != down.rend(); ++it)
            fake(XCB_KEY_RELEASE, *it);
        sync();
        return true;
    }

    // The window that has the keyboard focus (the root window, or none, when no window has).
    xcb_window_t focused()
    {
        xcb_get_input_focus_reply_t *reply =
            xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr);
        const xcb_window_t window = reply ? reply->focus : xcb_window_t(XCB_WINDOW_NONE);
        std::free(reply);
        return window;
    }

    // Gives window the keyboard focus, as a window manager does when the user picks the
    // window; without one, nothing else would.
    void focus(xcb_window_t window)
    {
        xcb_set_input_focus(m_connection, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
        sync();
    }

    // Moves the pointer to (x, y) of window, in pixels from its top-left corner, and clicks
    // the left button there, as the mouse does.
    void click(xcb_window_t window, int x, int y)
    {
        xcb_translate_coordinates_reply_t *at = xcb_translate_coordinates_reply(
            m_connection,
            xcb_translate_coordinates(m_connection, window, m_root, int16_t(x), int16_t(y)),
            nullptr);
        if (!at)
            return;
        xcb_test_fake_input(m_connection, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, m_root, at->dst_x,
                            at->dst_y, 0);
        std::free(at);
        xcb_test_fake_input(m_connection, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_WINDOW_NONE, 0,
                            0, 0);
        xcb_test_fake_input(m_connection, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_WINDOW_NONE,
                            0, 0, 0);
        sync();
    }

private:
    void fake(uint8_t type, xcb_keycode_t code)
    {
        xcb_test_fake_input(m_connection, type, code, XCB_CURRENT_TIME, XCB_WINDOW_NONE, 0, 0, 0);
    }

    // Waits until the server has handled every request sent so far.
    void sync()
    {
        std::free(
            xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    }

    // The first key code whose unshifted symbol is keysym; 0 when none is.
    xcb_keycode_t keycodeOf(uint32_t keysym)
    {
        const xcb_setup_t *setup = xcb_get_setup(m_connection);
        const uint8_t count = uint8_t(setup->max_keycode - setup->min_keycode + 1);
        xcb_get_keyboard_mapping_reply_t *mapping = xcb_get_keyboard_mapping_reply(
            m_connection, xcb_get_keyboard_mapping(m_connection, setup->min_keycode, count),
            nullptr);
        if (!mapping)
            return 0;
        const xcb_keysym_t *symbols = xcb_get_keyboard_mapping_keysyms(mapping);
        xcb_keycode_t found = 0;
        for (int i = 0; i < count && found == 0; ++i) {
            if (symbols[i * mapping->keysyms_per_keycode] == keysym)
                found = xcb_keycode_t(setup->min_keycode + i);
        }
        std::free(mapping);
        return found;
    }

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
    xcb_atom_t m_name = XCB_ATOM_NONE;
    xcb_atom_t m_protocols = XCB_ATOM_NONE;
    xcb_atom_t m_delete = XCB_ATOM_NONE;
};
