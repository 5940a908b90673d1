#pragma once

#include "metatags/TMetaTagReader.h"

#include <QString>

/// The width and height of an image, from its header (no pixels are decoded). The extension
/// picks the format: .jpg/.jpeg, .gif, .png, .bmp, .ico, and .tif/.tiff through libtiff; a
/// file that is not of that format, or another extension, gives false and -1 for both.
bool ImageSize(const QString& filePath, int& width, int& height);

/// Image_WidthAndHeight ("1024x768"), Image_Width, Image_Height or Image_Pixels.
QString ImageValue(const QString& filePath, TMetaTagType tag);

/// Serves the four image tags from one look at the header.
class TImageSizeReader final : public TMetaTagReader
{
public:
    QString Value(TMetaTagType tag, const QString& filePath, const MetaTagOptions& options) override;

private:
    bool m_read = false;
    bool m_found = false;
    int m_width = -1;
    int m_height = -1;
};
