#pragma once

#include <QString>

/// The name both the instance lock and the message channel are known by; instances of
/// different names never see each other.
extern const QString InstanceName;

/// Takes the instance lock of InstanceName when it is free and keeps it until the process
/// ends; true when another process holds it. The lock goes with its holder however that ends, so a
/// crashed instance never blocks a later one. Calling it again retries while another
/// instance holds the lock. No lock file to be had counts as another instance.
bool TestForAnotherInstance();

/// The per-user file that the lock or the channel of an instance name uses, with the given
/// suffix: in $XDG_RUNTIME_DIR when it is a folder of this user alone, otherwise in a
/// morvane folder of the user's cache folder made private to the user. Empty when neither
/// folder can be had.
QString InstanceFilePath(const QString& name, const QString& suffix);
