#pragma once

#include <QString>

// A rule's settings travel as one Config string: KEY:value items joined by ";",
// keys in upper case, values percent-encoded UTF-8 so the whole string is ASCII.

/// Letters and digits stay, a space becomes "+", every other UTF-8 byte becomes %XX.
QString EncodeConfigValue(const QString& value);
/// The reverse; a bad "%" escape gives a zero byte, and bytes that are not valid
/// UTF-8 make the whole value empty.
QString DecodeConfigValue(const QString& encoded);

void WriteConfigString(QString& config, const QString& key, const QString& value);
void WriteConfigInt(QString& config, const QString& key, int number);
void WriteConfigBool(QString& config, const QString& key, bool flag);

/// Empty when the key is missing; a missing key never keeps a previous value.
QString ReadConfigString(const QString& config, const QString& key);
/// 0 when the key is missing or its value is not a 32-bit decimal integer.
int ReadConfigInt(const QString& config, const QString& key);
/// "1" and "true" (any case) are true; everything else, a missing key too, is false.
bool ReadConfigBool(const QString& config, const QString& key);
