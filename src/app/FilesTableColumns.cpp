#include "app/FilesTableColumns.h"

#include "util/NumberFormats.h"

QString FilesTableColumnsText(const TableColumnLayout& layout)
{
    QList<int> shown;
    for (const int index : layout.order) {
        if (layout.visible.value(index))
            shown.append(index);
    }
    return IntArrayToText(shown);
}

void ApplyFilesTableColumns(TableColumnLayout& layout, const QString& text)
{
    const QList<int> listed = TextToIntArray(text);
    if (listed.isEmpty())
        return;
    layout.visible.fill(false);
    qsizetype position = 0;
    for (const int index : listed) {
        const qsizetype from = layout.order.indexOf(index);
        if (index < 0 || index >= layout.visible.size() || from < 0)
            continue;
        layout.order.move(from, position++);
        layout.visible[index] = true;
    }
}
