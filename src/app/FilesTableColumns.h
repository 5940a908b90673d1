#pragma once

#include <QList>
#include <QString>

/// Which columns of the files table show, and in what order.
struct TableColumnLayout
{
    QList<int> order;    // every column index, from left to right
    QList<bool> visible; // by column index
};

/// The FilesTableColumns text: the visible columns' indexes in display order, "0|3|4|".
QString FilesTableColumnsText(const TableColumnLayout& layout);

/// Shows the listed columns, in the listed order from the left, and hides every other one.
/// Indexes that name no column are skipped without taking a place; a text that lists no
/// integer at all leaves the layout as it is.
void ApplyFilesTableColumns(TableColumnLayout& layout, const QString& text);
