// Fills a template from the usage text of morvane-cli, so that the manual page and
// the shell completions say what --help says:
//   generate-cli-docs USAGE TEMPLATE OUTPUT VERSION [REFERENCE_USAGE]
// The usage text: a "Usage: ..." line, paragraphs, and sections whose title line
// ends in ":" holding option lines ("  --name ARG" or "  -x, --name ARG" with the
// description from column 28 on, continued on lines indented as far). A paragraph beginning
// "Exit status:" is the exit status; one beginning "Rule types:" lists the types. A translated
// usage text has the same headings in its language, and REFERENCE_USAGE, the text it was
// translated from, fails the run unless both list the same options and rule types.

#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::size_t kDescriptionColumn = 28;

struct Option
{
    std::string letter;   // "-0", empty when there is no one-letter form
    std::string name;     // "--mask"
    std::string argument; // "MASK", empty for a switch
    std::string description;
};

struct Usage
{
    std::string synopsis;
    std::vector<std::vector<std::string>> description; // paragraphs of lines
    std::vector<std::pair<std::string, std::vector<Option>>> sections;
    std::string exitStatus;
    std::vector<std::string> ruleTypes;
};

std::string trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::vector<std::vector<std::string>> paragraphs(const std::string& text)
{
    std::vector<std::vector<std::string>> blocks(1);
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.empty()) {
            if (!blocks.back().empty())
                blocks.emplace_back();
            continue;
        }
        blocks.back().push_back(line);
    }
    if (blocks.back().empty())
        blocks.pop_back();
    return blocks;
}

std::string joinedWords(const std::vector<std::string>& lines, std::size_t from = 0)
{
    std::string text;
    for (std::size_t i = from; i < lines.size(); ++i)
        text += (text.empty() ? "" : " ") + trimmed(lines[i]);
    return text;
}

bool isOptionLine(const std::string& line) { return line.rfind("  -", 0) == 0; }

/// The heading's length when the line begins with it in one of the usage text's languages; 0 otherwise.
std::size_t headingLength(const std::string& line, std::initializer_list<std::string_view> headings)
{
    for (const std::string_view heading : headings)
        if (line.rfind(heading, 0) == 0)
            return heading.size();
    return 0;
}

Usage parseUsage(const std::string& text)
{
    Usage usage;
    for (const auto& block : paragraphs(text)) {
        const std::string& first = block.front();
        if (const std::size_t usageHeading = headingLength(first, {"Usage: ", "Использование: "})) {
            usage.synopsis = first.substr(usageHeading);
        } else if (const std::size_t exitHeading =
                       headingLength(first, {"Exit status:", "Код завершения:"})) {
            usage.exitStatus = trimmed(joinedWords(block).substr(exitHeading));
        } else if (const std::size_t typesHeading = headingLength(first, {"Rule types:", "Типы правил:"})) {
            std::istringstream names(joinedWords(block).substr(typesHeading));
            for (std::string name; std::getline(names, name, ',');) {
                name = trimmed(name);
                if (!name.empty() && name.back() == '.')
                    name.pop_back();
                usage.ruleTypes.push_back(name);
            }
        } else if (block.size() > 1 && first.back() == ':' && isOptionLine(block[1])) {
            std::vector<Option> options;
            for (std::size_t i = 1; i < block.size(); ++i) {
                const std::string& line = block[i];
                if (isOptionLine(line)) {
                    std::string spec = trimmed(line.substr(0, kDescriptionColumn));
                    std::string letter;
                    if (spec.rfind("--", 0) != 0) {
                        letter = spec.substr(0, spec.find(','));
                        spec = trimmed(spec.substr(letter.size() + 1));
                    }
                    const auto space = spec.find(' ');
                    options.push_back(
                        {letter, spec.substr(0, space),
                         space == std::string::npos ? "" : spec.substr(space + 1),
                         line.size() > kDescriptionColumn ? line.substr(kDescriptionColumn) : ""});
                } else if (!options.empty()) {
                    options.back().description += ' ' + trimmed(line);
                }
            }
            usage.sections.emplace_back(first.substr(0, first.size() - 1), std::move(options));
        } else {
            usage.description.push_back(block);
        }
    }
    return usage;
}

/// Text for roff: backslashes and minus signs escaped, no line starting with a control character.
std::string roff(const std::string& text)
{
    std::string out;
    for (const char c : text) {
        if (c == '\\')
            out += "\\e";
        else if (c == '-')
            out += "\\-";
        else
            out += c;
    }
    if (!out.empty() && (out.front() == '.' || out.front() == '\''))
        out.insert(0, "\\&");
    return out;
}

std::string manDescription(const Usage& usage)
{
    std::string out;
    for (const auto& block : usage.description) {
        out += ".PP\n";
        for (const std::string& line : block) {
            // An indented line is an example of output: kept as it stands.
            if (line.rfind("  ", 0) == 0)
                out += ".RS\n.nf\n" + roff(trimmed(line)) + "\n.fi\n.RE\n";
            else
                out += roff(line) + '\n';
        }
    }
    return out;
}

std::string manOptions(const Usage& usage)
{
    std::string out;
    for (const auto& [title, options] : usage.sections) {
        out += ".SS " + roff(title) + '\n';
        for (const Option& option : options) {
            out += ".TP\n.B " + (option.letter.empty() ? "" : roff(option.letter) + ", ") + roff(option.name)
                   + (option.argument.empty() ? "" : " \\fI" + roff(option.argument) + "\\fR") + '\n'
                   + roff(option.description) + '\n';
        }
    }
    return out;
}

std::vector<const Option*> allOptions(const Usage& usage)
{
    std::vector<const Option*> list;
    for (const auto& section : usage.sections)
        for (const Option& option : section.second)
            list.push_back(&option);
    return list;
}

enum class ValueKind { None, File, RuleType, Text };

ValueKind valueKind(const Option& option)
{
    if (option.argument.empty())
        return ValueKind::None;
    if (option.argument == "FILE")
        return ValueKind::File;
    if (option.argument.rfind("TYPE", 0) == 0)
        return ValueKind::RuleType;
    return ValueKind::Text;
}

std::string namesOf(const Usage& usage, ValueKind kind)
{
    std::string out;
    for (const Option* option : allOptions(usage))
        if (valueKind(*option) == kind)
            out += (out.empty() ? "" : " ") + (option->letter.empty() ? "" : option->letter + ' ')
                   + option->name;
    return out;
}

std::string joined(const std::vector<std::string>& words, const std::string& separator)
{
    std::string out;
    for (const std::string& word : words)
        out += (out.empty() ? "" : separator) + word;
    return out;
}

/// The description up to its first ";" or "(", cut at a word to fit one short line.
std::string summary(const Option& option)
{
    constexpr std::size_t kWidth = 60;
    std::string text = trimmed(option.description.substr(0, option.description.find_first_of(";(")));
    if (text.size() > kWidth)
        text = text.substr(0, text.rfind(' ', kWidth)) + "...";
    return text;
}

std::string quotedForShell(const std::string& text, const std::string& alsoEscape = "")
{
    std::string out;
    for (const char c : text) {
        if (c == '\'')
            out += "'\\''";
        else if (alsoEscape.find(c) != std::string::npos)
            out += std::string("\\") + c;
        else
            out += c;
    }
    return out;
}

std::string zshArguments(const Usage& usage)
{
    std::string out;
    for (const Option* option : allOptions(usage)) {
        const std::string help = quotedForShell(summary(*option), "[]:\\");
        switch (valueKind(*option)) {
        case ValueKind::None:
            if (option->letter.empty()) {
                out += "    '" + option->name + "[" + help + "]' \\\n";
                break;
            }
            // Either form excludes the other.
            for (const std::string& form : {option->letter, option->name})
                out += "    '(" + option->letter + ' ' + option->name + ")" + form + "[" + help + "]' \\\n";
            break;
        case ValueKind::File: out += "    '*" + option->name + "[" + help + "]:file:_files' \\\n"; break;
        case ValueKind::RuleType:
            out += "    '*" + option->name + "[" + help + "]:rule type:_morvane_cli_rule_types' \\\n";
            break;
        case ValueKind::Text:
            out += "    '*" + option->name + "[" + help + "]:" + option->argument + ": ' \\\n";
            break;
        }
    }
    return out;
}

std::string fishCompletions(const Usage& usage)
{
    std::string out;
    for (const Option* option : allOptions(usage)) {
        std::string line = "complete -c morvane-cli"
                           + (option->letter.empty() ? "" : " -s " + option->letter.substr(1)) + " -l "
                           + option->name.substr(2);
        switch (valueKind(*option)) {
        case ValueKind::None: break;
        case ValueKind::File: line += " -r -F"; break;
        case ValueKind::RuleType: line += " -x -a '(__morvane_cli_rule_types)'"; break;
        case ValueKind::Text: line += " -x"; break;
        }
        out += line + " -d '" + quotedForShell(summary(*option)) + "'\n";
    }
    return out;
}

/// Each option as it is written in front of its description, in order.
std::vector<std::string> optionForms(const Usage& usage)
{
    std::vector<std::string> forms;
    for (const Option* option : allOptions(usage))
        forms.push_back(option->letter + ' ' + option->name + ' ' + option->argument);
    return forms;
}

std::string readFile(const std::string& name)
{
    std::ifstream file(name, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read " + name);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 5 && argc != 6) {
        std::cerr << "usage: generate-cli-docs USAGE TEMPLATE OUTPUT VERSION [REFERENCE_USAGE]\n";
        return 2;
    }
    try {
        const Usage usage = parseUsage(readFile(argv[1]));
        if (usage.synopsis.empty() || usage.sections.empty() || usage.exitStatus.empty()
            || usage.ruleTypes.empty())
            throw std::runtime_error(std::string(argv[1])
                                     + " lacks its usage line, options, exit status or rule types");
        if (argc == 6) {
            const Usage reference = parseUsage(readFile(argv[5]));
            if (optionForms(usage) != optionForms(reference) || usage.ruleTypes != reference.ruleTypes)
                throw std::runtime_error(std::string(argv[1])
                                         + " does not list the options and rule types of " + argv[5]);
        }
        const std::map<std::string, std::string> fields = {
            {"@VERSION@", argv[4]},
            {"@SYNOPSIS@", roff(usage.synopsis)},
            {"@DESCRIPTION@", manDescription(usage)},
            {"@OPTIONS@", manOptions(usage)},
            {"@EXIT_STATUS@", roff(usage.exitStatus)},
            {"@RULE_TYPES@", joined(usage.ruleTypes, " ")},
            {"@SWITCHES@", namesOf(usage, ValueKind::None)},
            {"@FILE_OPTIONS@", namesOf(usage, ValueKind::File)},
            {"@RULE_OPTIONS@", namesOf(usage, ValueKind::RuleType)},
            {"@TEXT_OPTIONS@", namesOf(usage, ValueKind::Text)},
            {"@ZSH_ARGUMENTS@", zshArguments(usage)},
            {"@FISH_COMPLETIONS@", fishCompletions(usage)},
        };
        std::string text = readFile(argv[2]);
        for (const auto& [field, value] : fields) {
            for (auto at = text.find(field); at != std::string::npos;
                 at = text.find(field, at + value.size()))
                text.replace(at, field.size(), value);
        }
        std::ofstream output(argv[3], std::ios::binary | std::ios::trunc);
        output << text;
        if (!output.flush())
            throw std::runtime_error(std::string("cannot write ") + argv[3]);
    } catch (const std::exception& error) {
        std::cerr << "generate-cli-docs: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
