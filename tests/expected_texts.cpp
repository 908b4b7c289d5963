// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

// Writes the tests' own copy of the program's texts (tests/warning_texts.h) as one JSON
// object, for the tests in Python and JavaScript, with the number of schemes beside them.
//
//   expected_texts FILE
#include "core/buckling.h"
#include "tests/warning_texts.h"
#include "window_facts/json.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

namespace {

// A JSON object written key by key.
class Object {
public:
    Object& Text(std::string_view key, std::string_view text) {
        return Field(key, json::Quoted(text));
    }
    template <typename Texts> Object& List(std::string_view key, const Texts& texts) {
        return Field(key, json::List(texts));
    }
    Object& Number(std::string_view key, int number) { return Field(key, std::to_string(number)); }
    Object& Nested(std::string_view key, const Object& object) {
        return Field(key, object.Written());
    }
    std::string Written() const { return out_ + "}"; }

private:
    Object& Field(std::string_view key, const std::string& value) {
        out_ += (out_.size() > 1 ? ",\n" : "") + json::Quoted(key) + ": " + value;
        return *this;
    }
    std::string out_ = "{";
};

// Each scheme has its name and its description.
static_assert(warning_texts::kSchemeNames.size() == buckling::SchemeCount);
static_assert(warning_texts::kSchemeDescriptions.size() == buckling::SchemeCount);
static_assert(warning_texts::kMaterials.size() == buckling::MaterialCount);

Object Warnings() {
    using namespace warning_texts;
    Object warnings;
    warnings.Text("noSection", kNoSection)
        .Text("noDiameter", kNoDiameter)
        .Text("noThickness", kNoThickness)
        .Text("wallTooThick", kWallTooThick)
        .Text("noInertia", kNoInertia)
        .Text("noModulus", kNoModulus)
        .Text("noLength", kNoLength)
        .Text("outOfRange", kOutOfRange);
    return warnings;
}

Object Report() {
    using namespace warning_texts::calc_report;
    Object report;
    report.Text("title", kReportTitle)
        .Text("menuItem", kReportMenuItem)
        .Text("limitCaption", kLimitBoxCaption)
        .Text("safetyCaption", kSafetyBoxCaption)
        .Text("copyButton", kCopyButton)
        .Text("printButton", kPrintButton)
        .Text("pagePrintButton", kPagePrintButton)
        .Text("closeButton", kCloseButton)
        .Text("linkText", kLinkText)
        .Text("tubeVerdict", kShortTube)
        .Text("inertiaVerdict", kShortInertia)
        .Text("inputsHeading", kInputsHeading)
        .Text("eulerHeading", kEulerHeading)
        .Text("safetyHeading", kSafetyHeading)
        .Text("limit", kLimit)
        .Text("safety", kSafety)
        .Text("limitNotRead", kLimitNotRead)
        .Text("safetyNotRead", kSafetyNotRead)
        .Text("eulerRule", kEulerRule)
        .Text("eulerHolds", kEulerHolds)
        .Text("eulerFails", kEulerFails)
        .Text("workedExample", kWorkedExample);
    return report;
}

Object Texts() {
    using namespace warning_texts;
    Object texts;
    texts.Number("schemeCount", buckling::SchemeCount)
        .Text("title", kTitle)
        .Text("appName", kAppName)
        .Text("warningTitle", kWarningTitle)
        .Text("ok", kOk)
        .Nested("warnings", Warnings())
        .Text("sectionHeading", kSectionHeading)
        .List("kinds", kKinds)
        .List("kindHeadings", kKindHeadings)
        .List("firstSymbols", kFirstSymbols)
        .List("firstUnits", kFirstUnits)
        .List("firstBoxNames", kFirstBoxNames)
        .Text("thickSymbol", kWallSymbol)
        .Text("thickUnit", kMillimetres)
        .Text("thickBoxName", kWallBoxName)
        .Text("material", kMaterial)
        .Text("modulusCaption", kModulusCaption)
        .Text("lengthCaption", kLengthCaption)
        .Text("resultCaption", kResultName)
        .List("resultBoxNames", kResultBoxNames)
        .Text("aboutButton", kAboutButton)
        .Text("helpButton", kHelpButton)
        .Text("helpTitle", kHelpTitle)
        .List("helpLines", kHelpLines)
        .Text("aboutTitle", kAboutTitle)
        .List("aboutLines", kAboutLines)
        .List("materials", kMaterials)
        .List("moduli", kModuli)
        .List("symbols", kResultSymbols)
        .List("units", kResultUnits)
        .List("schemeNames", kSchemeNames)
        .List("schemeDescriptions", kSchemeDescriptions)
        .List("spokenSections", kSpokenSections)
        .List("spokenModuli", kSpokenModuli)
        .List("spokenResults", kSpokenResults)
        .Nested("report", Report());
    return texts;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: expected_texts FILE\n", stderr);
        return 2;
    }
    std::ofstream file(argv[1], std::ios::binary);
    file << Texts().Written() << '\n';
    return file.good() ? 0 : 1;
}
