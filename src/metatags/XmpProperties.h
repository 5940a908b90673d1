#pragma once

#include <QByteArrayView>

#include <functional>

/// Walks the markup of an XMP packet (UTF-8) and calls take(namespaceUri, name, value) for
/// each simple property: an attribute in a namespace, or an element whose contents are text
/// alone (its text up to the next markup, untrimmed). Prefixes are resolved by the namespace
/// declarations in scope. Processing instructions, comments and CDATA are passed over; the
/// walk ends at a document type (XMP has none, and one could only declare entities) or at
/// the first fault in the markup, so entities are never expanded. Values are given as they
/// stand, with no entity references decoded.
void ForEachXmpProperty(QByteArrayView packet,
                        const std::function<void(QByteArrayView, QByteArrayView, QByteArrayView)>& take);
