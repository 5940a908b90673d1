#pragma once

// What the program and its metadata-library plugin agree on. The plugin is loaded on first
// use, so the library and its start-up cost stay out of the programs until a file needs it.
// A change of the call below gets a new symbol name, so an old plugin is refused, not misread.

extern "C" {

/// Room for one value; longer values are cut.
enum { kCaptureTextSize = 64 };

/// What the caller found the file to be by its first bytes.
enum CaptureFileFormat {
    kCaptureMediaFile = 1, // an ISO media file of still images (HEIF, HEIC, AVIF, CR3)
    kCaptureXmpPacket = 2, // an XMP packet, as sidecars hold it
};

/// Reads the file at `path` (bytes, as the system takes them) and copies the value of each of
/// the `count` metadata keys (the library's key names, "Exif.Photo.DateTimeOriginal",
/// "Xmp.xmp.CreateDate") into `values`, NUL-terminated; a key the file lacks gives "".
/// Returns 1 when the file was read, 0 when it is no regular file or is broken.
/// Safe to call from several threads at once.
int morvane_read_capture_texts_v1(const char* path, int format, const char* const* keys, int count,
                                  char (*values)[kCaptureTextSize]);
}
