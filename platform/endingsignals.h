#pragma once

#include <QString>

#include <sys/types.h>

// The tool ended by SIGTERM, SIGHUP or SIGINT (a kill, a logout, Ctrl+C) first ends the
// program that it is running, with every process of that program's group, and removes the
// work folder that is registered; then it ends as the signal asks (its default action, so
// the exit status tells that signal). A signal that the tool was started with ignored (as
// nohup starts it) stays ignored. The others are caught, not ignored, so every program the
// tool starts begins with them at their default. Called once at the start of main.
void catchEndingSignals();

// While it lives, an ending signal ends this process group: the group of the program that the
// runner waits for. Runs do not nest (the runner's wait lets no events run).
class GroupEndedOnSignal
{
public:
    explicit GroupEndedOnSignal(pid_t group);
    ~GroupEndedOnSignal();
    GroupEndedOnSignal(const GroupEndedOnSignal &) = delete;
    GroupEndedOnSignal &operator=(const GroupEndedOnSignal &) = delete;
};

// While it lives, an ending signal removes this folder with the files in it (after the
// group above has ended): a work folder of the tool's own that holds only files. One folder
// at a time: while another is registered, or for a path longer than PATH_MAX, it is not.
class FolderRemovedOnSignal
{
public:
    explicit FolderRemovedOnSignal(const QString &folder);
    ~FolderRemovedOnSignal();
    FolderRemovedOnSignal(const FolderRemovedOnSignal &) = delete;
    FolderRemovedOnSignal &operator=(const FolderRemovedOnSignal &) = delete;

private:
    bool m_registered = false;
};
