#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

/// INI text as the program reads and writes it (settings, rule lists, presets,
/// play lists). Reading: a leading UTF-8 byte-order mark is skipped; lines end at
/// CR LF, LF or a lone CR and are trimmed of codes up to 32; empty lines, lines
/// starting with ";" and lines before the first section are skipped; "[name]"
/// opens a section; "key = value" splits at the first "="; a line without "="
/// gives no key. Names compare without regard to case; a repeated section or key
/// counts as its own entry, but lookups by name find the first.
/// Writing keeps sections and keys in place, puts new keys at the end of their
/// section and new sections at the end, and drops comments and junk lines.
/// Bytes decode as file names do, so text that is not UTF-8 is written back
/// exactly.
class IniText
{
public:
    static IniText parse(QByteArrayView text);
    /// A file that does not exist reads as empty; one that exists but cannot be
    /// opened or read raises (so that nobody saves over text that was not read).
    static IniText load(const QString& fileName);

    qsizetype sectionCount() const { return m_sections.size(); }
    /// Section names in file order, repeats included.
    QStringList sectionNames() const;
    /// Keys of the first section of that name, in file order.
    QStringList keys(const QString& section) const;
    bool hasKey(const QString& section, const QString& key) const;
    QString value(const QString& section, const QString& key, const QString& fallback = QString()) const;
    /// Lookups in the section at index (0 .. sectionCount() - 1), for lists in
    /// which every section counts whatever it is called.
    QString value(qsizetype sectionIndex, const QString& key, const QString& fallback = QString()) const;

    /// Replaces the first key of that name where it stands, or appends the key to
    /// the first section of that name, or appends a new section. Every line break
    /// in value (CR LF, LF, CR) becomes one space, since a value is one line.
    void setValue(const QString& section, const QString& key, const QString& value);

    /// "[name]", its "key=value" lines and an empty line per section, CR LF.
    QByteArray toText() const;
    /// Writes a complete new file in place of the old one; false on failure.
    bool save(const QString& fileName) const;

private:
    struct Entry
    {
        QString key;
        QString value;
    };
    struct Section
    {
        QString name;
        QList<Entry> entries;
        QHash<QString, qsizetype> firstEntry; // folded key -> index in entries
        void add(const QString& key, const QString& value);
        const Entry* find(const QString& key) const;
    };

    Section& appendSection(const QString& name);
    const Section* findSection(const QString& name) const;

    QList<Section> m_sections;
    QHash<QString, qsizetype> m_firstSection; // folded name -> index
};
