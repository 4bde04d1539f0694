#pragma once

#include "platform/fixeddialog.h"

#include <QString>
#include <QStringList>

#include <optional>

class Platform;
class QComboBox;
class QAbstractButton;
struct Commun;

// The language chooser: an editable combo of the language codes of the phrase files and an
// OK button. It only returns the user's choice; the caller stores it in CodeLangue and
// loads the phrases again, however the dialog was closed.
class Hlplang : public FixedDialog
{
    Q_OBJECT
public:
    // codes fill the combo's list in order; its text starts as current; the window
    // caption is caption (phrase 0) exactly as it stands, empty included.
    Hlplang(const QStringList &codes, const QString &current, const QString &caption,
            QWidget *parent = nullptr);

    // The combo's text, unchanged: not trimmed, possibly empty, possibly not in the list.
    QString chosenCode() const;

    QComboBox *combo() const { return m_combo; }
    QAbstractButton *okButton() const { return m_ok; }

private:
    QComboBox *m_combo;
    QAbstractButton *m_ok;
};

// Shows the chooser modally through platform.execDialog, centred on parent's window (left
// where the system puts it when parent is null), listing the codes of the phrase files in
// the program folder, preset with commun.CodeLangue and captioned with phrase 0.
// Returns the code when the user confirmed with OK, std::nullopt when the dialog was
// closed otherwise (close box, Escape).
std::optional<QString> chooseLanguage(Platform &platform, QWidget *parent, const Commun &commun);
