#pragma once

#include "core/TRenFile.h"

#include <vector>

class FilesTableModel;
class FilesTableView;

/// Whether rows go when their state is in the set or when it is not.
enum class StateMatch { Inside, Outside };
/// Which rows go by their check box.
enum class MarkState { Checked, Unchecked };

/// The files table as its commands reach it: the rows with their selection, and the row
/// operations of the window, which keep the status bar and the sort in step.
class FilesTableRows
{
public:
    virtual FilesTableModel& filesModel() const = 0;
    virtual FilesTableView& filesView() const = 0;

    /// Deletes the rows (any order); their entries leave the list and are freed.
    virtual void DeleteRows(const std::vector<int>& rows) = 0;
    virtual void DeleteRowsByState(const std::vector<TRenFileState>& states, StateMatch match) = 0;
    virtual void DeleteRowsByMark(MarkState mark) = 0;
    virtual void DeleteSelectedRows() = 0;
    virtual void ClearTable() = 0;
    virtual void DropSort() = 0;
    virtual void FitColumns() = 0;

protected:
    ~FilesTableRows() = default;
};
