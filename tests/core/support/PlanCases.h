#pragma once

#include "core/RenamePlan.h"

#include <QStringList>

#include <vector>

// One table of rename permutations for the planner on its own and for whole passes
// on real folders. Paths are relative to a root folder: files and folders that exist
// before the pass, renames as "from>to", expected files as "path<-where it started".

/// Adds the columns files, folders, renames and expected, and the rows.
void AddPlanCases();

QString PlanCasePath(const QString& relative, const QString& root = QStringLiteral("/r"));
QStringList PlanCasePaths(const QStringList& relatives, const QString& root = QStringLiteral("/r"));
/// The renames as entries: a path listed among folders is a folder.
std::vector<TPlanEntry> PlanCaseEntries(const QStringList& renames, const QStringList& folders,
                                        const QString& root = QStringLiteral("/r"));
/// Sorted, with the root put in front of both paths.
QStringList PlanCaseExpected(const QStringList& expected, const QString& root = QStringLiteral("/r"));
