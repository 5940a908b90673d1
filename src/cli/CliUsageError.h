#pragma once

#include "util/MorvaneError.h"

#include <utility>

/// Raised for what makes the run unusable before anything happened on disk.
class UsageError : public MorvaneError
{
public:
    using MorvaneError::MorvaneError;
};

/// What read returns; an error it raises is the run's usage error, with the same message.
template <typename Read>
decltype(auto) RaisingUsageError(Read&& read)
{
    try {
        return std::forward<Read>(read)();
    } catch (const MorvaneError& error) {
        throw UsageError(error.message());
    }
}
