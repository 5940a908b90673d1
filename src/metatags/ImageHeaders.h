#pragma once

#include <QSize>

#include <optional>

class FileReader;

enum class ImageFormat { Jpeg, Png, Gif, Bmp, Ico };

/// The width and height that the headers of an image give, read without decoding a pixel:
/// nothing when the file is not of that format or stops before its headers do. Each reader
/// accepts what the common decoders accept, so a file they refuse gives no size here either.
std::optional<QSize> ImageHeaderSize(const FileReader& file, ImageFormat format);
