#include "ui/frames/RuleFrames.h"

#include "ui/frames/TFrame_RuleCase.h"
#include "ui/frames/TFrame_RuleCleanUp.h"
#include "ui/frames/TFrame_RuleDelete.h"
#include "ui/frames/TFrame_RuleExtension.h"
#include "ui/frames/TFrame_RuleInsert.h"
#include "ui/frames/TFrame_RulePascalScript.h"
#include "ui/frames/TFrame_RuleRegEx.h"
#include "ui/frames/TFrame_RuleRemove.h"
#include "ui/frames/TFrame_RuleReplace.h"
#include "ui/frames/TFrame_RuleSerialize.h"
#include "ui/frames/TFrame_RuleStrip.h"
#include "ui/frames/TFrame_RuleTranslit.h"
#include "ui/frames/TFrame_RuleUserInput.h"

namespace {

template <class Frame>
std::unique_ptr<TFrame_Rule> make(QWidget* parent)
{
    return std::make_unique<Frame>(parent);
}

// One line per rule type, in the registry's order.
constexpr RuleFrameType kRuleFrameTypes[] = {
    {u"Insert", &make<TFrame_RuleInsert>},       {u"Delete", &make<TFrame_RuleDelete>},
    {u"Remove", &make<TFrame_RuleRemove>},       {u"Replace", &make<TFrame_RuleReplace>},
    {u"Extension", &make<TFrame_RuleExtension>}, {u"Strip", &make<TFrame_RuleStrip>},
    {u"Case", &make<TFrame_RuleCase>},           {u"Serialize", &make<TFrame_RuleSerialize>},
    {u"CleanUp", &make<TFrame_RuleCleanUp>},     {u"Translit", &make<TFrame_RuleTranslit>},
    {u"RegEx", &make<TFrame_RuleRegEx>},         {u"PascalScript", &make<TFrame_RulePascalScript>},
    {u"UserInput", &make<TFrame_RuleUserInput>},
};

} // namespace

std::span<const RuleFrameType> ruleFrameTypes() { return kRuleFrameTypes; }

std::unique_ptr<TFrame_Rule> createRuleFrame(const TRule& rule, QWidget* parent)
{
    for (const RuleFrameType& type : kRuleFrameTypes) {
        if (type.ruleName == rule.Name)
            return type.create(parent);
    }
    return nullptr;
}
