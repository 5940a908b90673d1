#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QTreeWidget;
struct TSettings;

/// The meta tag picker: the tags of the catalogue under their groups, each with its
/// description. Made once and kept, so the chosen row stays from one showing to the next.
class TForm_MetaTags : public QDialog
{
    Q_OBJECT

public:
    /// `mainWindow` is the window it centres over; the settings say whether tags are on.
    TForm_MetaTags(TSettings& settings, QWidget* mainWindow);

    TSettings& settings() const { return m_settings; }

    /// Shows the picker modally; true when a tag was asked for ("Вставить").
    bool pick();
    /// The name of the chosen tag without delimiters; empty when no tag row is chosen.
    QString selectedName() const;
    /// The chosen tag as it goes into a name: with its fallback for an empty value where one
    /// was typed (":ID3_Artist?Unknown:"); empty when no tag row is chosen.
    QString selectedTag() const;

Q_SIGNALS:
    /// The help page of meta tags was asked for.
    void helpRequested(const QString& page);

protected:
    void showEvent(QShowEvent* event) override;

private:
    TSettings& m_settings;
    QWidget* m_mainWindow;
    QTreeWidget* m_tags;
    QLineEdit* m_fallback;
    QLabel* m_status;
};

/// Puts a tag from the picker into the edit, in place of its selection, with the caret
/// after it. With meta tags switched off it first asks to switch them on, and does
/// nothing unless the answer is Yes.
void InsertMetaTag(QLineEdit& edit, TForm_MetaTags& picker);
