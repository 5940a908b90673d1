#pragma once

#include "metatags/TMetaTagReader.h"

#include <QString>

#include <optional>

/// The fields of the AVI main header that the tags show.
struct AviMainHeader
{
    quint32 MicroSecPerFrame = 0;
    quint32 TotalFrames = 0;
    quint32 Width = 0;
    quint32 Height = 0;
};

/// The value of an AVI tag (AVI_FramesPerSecond to AVI_Height) from the main header at byte
/// 32 of a RIFF file (the form type is not checked). Empty for other files, and the frame
/// rate is empty for a header with 0 microseconds per frame. Raises when the file exists but
/// cannot be opened.
QString AviValue(const QString& filePath, TMetaTagType tag, const QLocale& locale);

/// Serves the six AVI tags, reading the header once.
class TAviReader final : public TMetaTagReader
{
public:
    QString Value(TMetaTagType tag, const QString& filePath, const MetaTagOptions& options) override;

private:
    // Unset until read; then the header, or nullopt for a file that is not AVI.
    std::optional<std::optional<AviMainHeader>> m_header;
};
