#pragma once

#include "ui/frames/TFrame_Rule.h"

#include <QStringView>

#include <memory>
#include <span>

/// One rule type and the frame that edits it.
struct RuleFrameType
{
    QStringView ruleName; // the type's Name in the registry
    std::unique_ptr<TFrame_Rule> (*create)(QWidget* parent);
};

/// Every rule type with its frame, in the registry's order.
std::span<const RuleFrameType> ruleFrameTypes();

/// A new frame for rules of the type of `rule`, showing the frame's defaults; null for a
/// type that has no frame.
std::unique_ptr<TFrame_Rule> createRuleFrame(const TRule& rule, QWidget* parent = nullptr);
