#pragma once

#include "metatags/TMetaTagReader.h"

#include <QLatin1StringView>
#include <QString>

#include <array>

/// A file type known by its leading bytes.
struct TFileSigRecord
{
    QLatin1StringView Pattern;   // upper-case hex, two digits a byte; "?" is any one digit
    QLatin1StringView Extension; // upper case, no dot; alternatives separated by "|"
    QLatin1StringView Description;
};

/// The signatures in testing order: a longer pattern stands before a shorter one it starts with.
extern const std::array<TFileSigRecord, 68> FileSigs;

/// How many leading bytes of a file are compared: twice the first (longest) pattern's length.
extern const qsizetype PrefixLength;

/// The first signature that the file's leading bytes match. False for an empty file or one
/// that matches nothing. Throws MorvaneError when the file exists but cannot be opened.
bool DetectFileSig(const QString& filePath, TFileSigRecord& record);

/// The matching signature's extension in lower case, or empty.
QString FileSigExtension(const QString& filePath);

/// The matching signature's description, or empty.
QString FileSigDescription(const QString& filePath);

/// Serves FileSig_Extension and FileSig_Description from one look at the file.
class TFileSigReader final : public TMetaTagReader
{
public:
    QString Value(TMetaTagType tag, const QString& filePath, const MetaTagOptions& options) override;

private:
    bool m_detected = false;
    bool m_matched = false;
    TFileSigRecord m_record{};
};
