#pragma once

#include "util/Paths.h"

#include <QVarLengthArray>

/// Lets `edit` change, in `name` itself, the text a rule works on: with skipExtension
/// the base name (any folder part dropped), otherwise the whole name; the extension
/// follows again after it. No split copies: a name no other string shares is edited
/// where it lies, and a shared one is copied once.
template <typename Edit>
void EditRuleText(QString& name, bool skipExtension, Edit&& edit)
{
    const NameBounds bounds = skipExtension ? NameBoundsOf(name) : NameBounds{.start = 0, .dot = -1};
    if (bounds.start == 0 && bounds.dot < 0) {
        edit(name);
        return;
    }
    const qsizetype end = bounds.dot < 0 ? name.size() : bounds.dot;
    const QVarLengthArray<QChar, 32> ext(name.cbegin() + end, name.cend());
    if (name.isDetached()) {
        name.truncate(end);
        name.remove(0, bounds.start);
    } else {
        QString text;
        text.reserve(name.size());
        text.append(QStringView(name).sliced(bounds.start, end - bounds.start));
        name = std::move(text);
    }
    edit(name);
    if (name.capacity() - name.size() >= ext.size()) {
        name.append(ext.constData(), ext.size());
        return;
    }
    // A new string rather than a realloc: realloc takes the heap's lock, which threads
    // freeing the names of other entries contend for.
    QString joined;
    joined.reserve(name.size() + ext.size());
    joined.append(name);
    joined.append(ext.constData(), ext.size());
    name = std::move(joined);
}
