#pragma once

#include <QSharedData>
#include <QString>

/// The folder text of an entry, held once for all the entries of a folder: a pointer in
/// each entry where a QString would take three, which a million entries feel.
class TFolderText
{
public:
    /// Entries made one after another from one shared text (as a folder scan makes them)
    /// share one TFolderText without comparing characters.
    explicit TFolderText(const QString& text);

    const QString& text() const { return m_data->text; }
    /// Takes other's text when it reads the same.
    void shareWith(const TFolderText& other);

private:
    struct Data : QSharedData
    {
        explicit Data(const QString& folder) : text(folder) {}
        const QString text;
    };

    QExplicitlySharedDataPointer<Data> m_data;
};
