#pragma once

#include <QString>
#include <QStringList>

#include <functional>

/// The transliteration alphabets kept as "<name>.txt" files, UTF-8 without byte-order
/// mark. New alphabets are saved into the first folder; listing and loading look
/// through every folder in order, so a user's own file hides a shipped one of that name.
class TranslitAlphabets
{
public:
    enum class SaveResult { Saved, NoName, InvalidName, NotReplaced };

    // The texts of the save dialog.
    static const QString kSaveTitle;
    static const QString kSavePrompt;
    static const QString kInvalidNameMessage;
    static const QString kReplaceQuestion;

    /// `folders`: where new alphabets go first, then further folders to list and load from.
    explicit TranslitAlphabets(QStringList folders);
    /// The program's own alphabet folders: the user's, then the shipped ones.
    static TranslitAlphabets forThisProgram();

    /// Where new alphabets are saved; the folder the alphabet menu opens.
    QString saveFolder() const { return m_folders.value(0); }
    /// One name per ".txt" file, in the order the file system lists them.
    QStringList list() const;
    /// The alphabet of a menu caption, trimmed, its lines ended by CR LF whatever the file
    /// used; empty when no such file exists or its bytes are not UTF-8. Raises when the file
    /// exists but cannot be read.
    QString load(const QString& caption);
    /// Writes `text` under the typed name (trimmed, "&" removed). An existing file is
    /// replaced only when `confirmReplace` answers true. Raises when writing fails.
    SaveResult save(const QString& typedName, const QString& text, const std::function<bool()>& confirmReplace);

    /// The name last loaded or saved: the default for the next save.
    QString lastName() const { return m_lastName; }

private:
    QStringList m_folders;
    QString m_lastName;
};
