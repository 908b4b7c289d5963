// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

// Prints, as one JSON object, what a screen reader must be given on the web page: the texts
// the window names its controls with and the phrases it speaks, from the library the window
// reads, and the core's answers to the worked examples a session goes through. The page's
// screen-reader sessions (tests/page_reader/, tests/orca/) check the page against them.
//
//   window_texts SEPARATOR   the decimal separator the page writes results with
#include "core/buckling.h"
#include "window_facts/texts.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace {

std::string Quoted(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + '"';
}

template <typename Texts> std::string List(const Texts& texts) {
    std::string out = "[";
    for (const auto& text : texts) {
        out += (out.size() > 1 ? "," : "") + Quoted(text);
    }
    return out + ']';
}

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
    const auto field = [&out](std::string_view key, const std::string& json) {
        out += (out.size() > 1 ? ",\n" : "") + Quoted(key) + ':' + json;
    };
    field("title", Quoted(texts::kTitle));
    field("warningTitle", Quoted(texts::kWarningTitle));
    field("sectionHeading", Quoted(texts::kSectionHeading));
    field("kinds", List(texts::kSectionKinds));
    field("kindHeadings", List(texts::kKindHeadings));
    field("firstBoxNames", List(texts::kFirstBoxNames));
    field("thickBoxName", Quoted(texts::kThickBoxName));
    field("material", Quoted(texts::kMaterial));
    field("modulusCaption", Quoted(texts::kModulusCaption));
    field("lengthCaption", Quoted(texts::kLengthCaption));
    field("resultCaption", Quoted(texts::kResultCaption));
    // The result box: before a result, and after one of each unit.
    const std::string caption(texts::kResultCaption);
    field("resultBoxNames",
          List(std::vector<std::string>{caption, caption + ", Н", caption + ", Н/м"}));
    field("helpButton", Quoted(texts::kHelpButton));
    field("helpTitle", Quoted(texts::kHelpTitle));
    field("aboutButton", Quoted(texts::kAboutButton));
    field("schemeNames", List(schemeNames));
    field("schemeDescriptions", List(schemeDescriptions));
    field("spokenSections", List(spokenSections));
    field("steel", Quoted(steel));
    field("steelModulus", Quoted(steelModulus));
    field("spokenModulus", Quoted(texts::SpokenModulus(steel, steelModulus)));
    field("spokenTubeResults", List(std::vector<std::string>{SpokenTubeResult(0, separator),
                                                             SpokenTubeResult(1, separator)}));
    field("noSection", Quoted(Warning({})));
    out += "}\n";
    std::fputs(out.c_str(), stdout);
    return 0;
}
