#pragma once

// A real X server of the test's own (Xvfb) for a program started as a process; the
// windows that the program shows there are found with XWindows (xwindows.h).

#include <QDeadlineTimer>
#include <QProcess>
#include <QString>
#include <QStringList>

class VirtualDisplay
{
public:
    // Starts Xvfb on a free display; running() tells whether it came up within ten seconds.
    VirtualDisplay()
    {
        m_server.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                                QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                                                QStringLiteral("-screen"), QStringLiteral("0"),
                                                QStringLiteral("1024x768x24")});
        if (!m_server.waitForStarted(10000))
            return;
        const QDeadlineTimer deadline(10000);
        while (!m_server.canReadLine() && !deadline.hasExpired() &&
               m_server.state() == QProcess::Running)
            m_server.waitForReadyRead(int(deadline.remainingTime()));
        if (m_server.canReadLine())
            m_name = QLatin1Char(':') + QString::fromLatin1(m_server.readLine()).trimmed();
    }
    ~VirtualDisplay()
    {
        m_server.terminate();
        if (!m_server.waitForFinished(5000)) {
            m_server.kill();
            m_server.waitForFinished(5000);
        }
    }
    VirtualDisplay(const VirtualDisplay &) = delete;
    VirtualDisplay &operator=(const VirtualDisplay &) = delete;

    bool running() const { return !m_name.isEmpty() && m_server.state() == QProcess::Running; }
    // The display's name, ":N".
    QString name() const { return m_name; }

    // The environment for a Qt program that is to show its windows on this display.
    QProcessEnvironment environment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), m_name);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        return environment;
    }

    // What an X11 utility (xprop) run on the display prints; empty when it fails
    // or does not end within five seconds.
    QString utilityOutput(const QString &program, const QStringList &arguments) const
    {
        QProcess query;
        query.start(program, QStringList{QStringLiteral("-display"), m_name} + arguments);
        if (!query.waitForFinished(5000)) {
            query.kill();
            query.waitForFinished(5000);
            return QString();
        }
        if (query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0)
            return QString();
        return QString::fromUtf8(query.readAllStandardOutput());
    }

private:
    QProcess m_server;
    QString m_name;
};
