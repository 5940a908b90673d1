#pragma once

#include "util/MorvaneError.h"

/// Raised for what makes the run unusable before anything happened on disk.
class UsageError : public MorvaneError
{
public:
    using MorvaneError::MorvaneError;
};
