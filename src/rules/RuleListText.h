#pragma once

#include "rules/TRule.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

// A rule list as INI text, the body of every preset file: one section per rule,
// "[Rule<n>]" with "Name=" and "Config=", in list order. Enabled states are not
// stored.

/// Replaces the file's content; false when the file could not be written or a
/// rule raised an error. Reports nothing.
bool SaveRulesToFile(const TRules& rules, const QString& fileName);

/// Every section in file order, whatever it is called; sections whose Name is
/// not a registered type are skipped. A file that does not exist or is not INI
/// text gives no rules; on an error the rules read so far are returned.
TRules LoadRulesFromFile(const QString& fileName);
/// The same for text already in memory; the Name of every skipped section goes to
/// unknownTypes when given.
TRules LoadRulesFromText(QByteArrayView text, QStringList* unknownTypes = nullptr);
