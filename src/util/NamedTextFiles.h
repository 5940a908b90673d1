#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

/// Texts kept as "<name><extension>" files, one text a file, such as the alphabets and the
/// scripts of the rule editor. New texts are saved into the first folder; listing and loading
/// look through every folder in order, so a user's own file hides a shipped one of that name.
/// Names come from and go to menu captions: they are taken trimmed, every "&" removed.
class NamedTextFiles
{
public:
    enum class SaveResult { Saved, NoName, InvalidName, NotReplaced };

    // What the save dialog says for InvalidName, and asks before NotReplaced.
    static QString InvalidNameMessage();
    static QString ReplaceQuestion();

    /// How the texts are stored: the extension (with its dot) and the bytes of a text.
    struct Format
    {
        QString extension;
        QString (*decode)(const QByteArray& bytes);
        QByteArray (*encode)(const QString& text);
    };

    /// `folders`: where new texts go first, then further folders to list and load from.
    NamedTextFiles(QStringList folders, Format format);

    /// Where new texts are saved; the folder the menu opens.
    QString saveFolder() const { return m_folders.value(0); }
    /// One name per file of the extension: folder by folder, each in name order.
    QStringList list() const;
    /// The text of a menu caption, trimmed; empty when no such file exists. Raises when the
    /// file exists but cannot be read.
    QString load(const QString& caption);
    /// Writes `text` under the typed name. An existing file is replaced only when
    /// `confirmReplace` answers true. Raises when writing fails.
    SaveResult save(const QString& typedName, const QString& text,
                    const std::function<bool()>& confirmReplace);

    /// The name last loaded or saved: the default for the next save.
    QString lastName() const { return m_lastName; }

private:
    QString pathOf(const QString& folder, const QString& name) const;

    QStringList m_folders;
    Format m_format;
    QString m_lastName;
};
