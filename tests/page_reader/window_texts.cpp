// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

// Prints, as one JSON object, what a screen reader must be given on the web page: the texts
// the window names its controls with and the phrases it speaks, from the library the window
// reads, and the core's answers to the worked examples a session goes through. The page's
// screen-reader sessions (tests/page_reader/, tests/orca/) check the page against them.
//
//   window_texts SEPARATOR   the decimal separator the page writes results with
#include "core/buckling.h"
#include "window_facts/json.h"
#include "window_facts/texts.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace {

// What is spoken after a press on `scheme` with the tube 50 x 5 mm of steel, 2 m long.
std::string SpokenTubeResult(int scheme, std::string_view separator) {
    const buckling::CalcInput input{buckling::SectionKind::Tube, "50", "5", "2e+5", "2000", scheme};
    const auto outcome = buckling::CalcCriticalLoad(input, separator);
    const auto* result = std::get_if<buckling::CalcResult>(&outcome);
    return result ? texts::SpokenResult(result->symbol, result->value, result->unit) : "";
}

std::string Warning(const buckling::CalcInput& input) {
    const auto outcome = buckling::CalcCriticalLoad(input, ",");
    const auto* warning = std::get_if<buckling::CalcWarning>(&outcome);
    return warning ? warning->text : "";
}

} // namespace

int main(int argc, char** argv) {
    const std::string_view separator = argc > 1 ? argv[1] : ",";
    std::vector<std::string> schemeNames, schemeDescriptions;
    for (int i = 0; i < buckling::SchemeCount; ++i) {
        schemeNames.push_back(texts::SchemeName(i));
        schemeDescriptions.push_back(texts::SchemeDescription(i));
    }
    const std::string tubeBoxes[] = {std::string(texts::kFirstBoxNames[0]),
                                     std::string(texts::kThickBoxName)};
    const std::string steel(buckling::MaterialListText(0));
    const std::string steelModulus(buckling::MaterialModulusText(0).value_or(""));
    std::vector<std::string> spokenSections = {
        texts::SpokenSection(texts::kKindHeadings[0], {tubeBoxes[0], tubeBoxes[1]}),
        texts::SpokenSection(texts::kKindHeadings[1], {std::string(texts::kFirstBoxNames[1])}),
    };

    std::string out = "{";
    const auto field = [&out](std::string_view key, const std::string& value) {
        out += (out.size() > 1 ? ",\n" : "") + json::Quoted(key) + ':' + value;
    };
    field("title", json::Quoted(texts::kTitle));
    field("warningTitle", json::Quoted(texts::kWarningTitle));
    field("sectionHeading", json::Quoted(texts::kSectionHeading));
    field("kinds", json::List(texts::kSectionKinds));
    field("kindHeadings", json::List(texts::kKindHeadings));
    field("firstBoxNames", json::List(texts::kFirstBoxNames));
    field("thickBoxName", json::Quoted(texts::kThickBoxName));
    field("material", json::Quoted(texts::kMaterial));
    field("modulusCaption", json::Quoted(texts::kModulusCaption));
    field("lengthCaption", json::Quoted(texts::kLengthCaption));
    field("resultCaption", json::Quoted(texts::kResultCaption));
    // The result box: before a result, and after one of each unit.
    const std::string caption(texts::kResultCaption);
    field("resultBoxNames",
          json::List(std::vector<std::string>{caption, caption + ", Н", caption + ", Н/м"}));
    field("helpButton", json::Quoted(texts::kHelpButton));
    field("helpTitle", json::Quoted(texts::kHelpTitle));
    field("aboutButton", json::Quoted(texts::kAboutButton));
    field("schemeNames", json::List(schemeNames));
    field("schemeDescriptions", json::List(schemeDescriptions));
    field("spokenSections", json::List(spokenSections));
    field("steel", json::Quoted(steel));
    field("steelModulus", json::Quoted(steelModulus));
    field("spokenModulus", json::Quoted(texts::SpokenModulus(steel, steelModulus)));
    field("spokenTubeResults",
          json::List(std::vector<std::string>{SpokenTubeResult(0, separator),
                                              SpokenTubeResult(1, separator)}));
    field("noSection", json::Quoted(Warning({})));
    out += "}\n";
    std::fputs(out.c_str(), stdout);
    return 0;
}
