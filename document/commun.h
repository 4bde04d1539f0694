#pragma once

#include <QString>
#include <QStringList>

// The state that the tool's commands share: the file context, the language, the phrase
// table, the step-table header cells, the insert tools' undo state, the card style, the
// image mode and the reflow flags. The application owns one; tests make a fresh one.
struct Commun
{
    // File context.
    QString Fichier;    // path of the current document file; blank when there is none
    QString Repertoire; // folder part of Fichier, with its trailing separator
    QString NomBase;    // file name less its last four characters, or the trimmed title
    QString Ext;        // last three characters of the file name, upper case, 3 wide

    // Language and phrases.
    QString CodeLangue;  // current language code, names the phrase file
    QStringList Phrases; // phrase table, one line of the phrase file each, from 0

    // The phrase at index i; the empty text past the end of the table.
    QString phrase(int i) const { return i >= 0 && i < Phrases.size() ? Phrases[i] : QString(); }

    // Step-table header cells of 6, 22, 11 and 10 characters.
    QString Entete1 = QString(6, QLatin1Char(' '));
    QString Entete2 = QString(22, QLatin1Char(' '));
    QString Entete3 = QString(11, QLatin1Char(' '));
    QString Entete4 = QString(10, QLatin1Char(' '));

    // Character-entity table of the HTML page: Car_Html[i] is written as Ent_Html[i].
    QStringList Car_Html;
    QStringList Ent_Html;

    // One-level undo of the body insert tools.
    QString Annule_Texte;
    int Annule_Pos = 0;

    int Type_Carte = 0; // card style: 1, or anything else for style 2
    int Type_Html = 0;  // image mode: 1 inside the page, anything else a separate PNG

    bool Cadrage_Auto = false; // reflow the body whenever the help file is written
    bool A_Recadrer = false;   // a body line of 50 or more characters has been met
};
