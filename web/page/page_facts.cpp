// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

// Writes the web page's files that hold the window's facts, from the same library the
// window reads (window_facts/) and the core's material list:
//
//     page_facts <folder> <index.html.in> <page.css>
//
//         index.html            the markup of index.html.in, named and captioned
//         facts.mjs             the texts the page shows or speaks later, and its rules' rows
//         layout.css            the wide layout, from the twip geometry
//         page.css              the page's style sheet, its layouts' width filled in
//         manifest.webmanifest
//
// So the page's own sources (page.mjs, page.css) hold no text, no coordinate and no width.
#include "core/buckling.h"
#include "web/page/page_template.h"
#include "window_facts/geometry.h"
#include "window_facts/json.h"
#include "window_facts/material_pick.h"
#include "window_facts/pixels.h"
#include "window_facts/report.h"
#include "window_facts/section_view.h"
#include "window_facts/text_limit.h"
#include "window_facts/texts.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>

namespace {

using twips::Rect;

std::string Indexed(std::string_view name, int index) {
    return std::string(name) + "(" + std::to_string(index) + ")";
}

// Placed as the window places its controls, relative to the inside of the container.
std::string Place(std::string_view id, Rect at) {
    const pixels::Rect placed = pixels::FromTwips(at);
    std::ostringstream rule;
    rule << "  [id=\"" << id << "\"] { left: " << placed.left << "px; top: " << placed.top
         << "px; width: " << placed.width << "px; height: " << placed.height << "px; }\n";
    return rule.str();
}

// The width the wide layout starts from, in em, rounded up to a hundredth: short of it the
// block at its font floor would not fit across.
std::string WideFrom() {
    std::ostringstream em;
    em.setf(std::ios::fixed);
    em.precision(2);
    em << std::ceil(pixels::WideLayoutFromEm() * 100) / 100 << "em";
    return em.str();
}

// The media queries of the wide layout and of the narrow one (page.css names them as the
// custom media (--wide) and (--narrow)), one the other's complement. Their width is in em,
// the user's default font size, since the block's font floor follows that size. A finger
// gets the narrow layout's targets at any width: a tablet, or a phone held sideways.
std::string WideQuery() {
    return "(width >= " + WideFrom() + ") and (not (pointer: coarse))";
}

std::string NarrowQuery() {
    return "(width < " + WideFrom() + "), (pointer: coarse)";
}

// The window's block grows as a whole to fill the viewport, its margins included, and never
// so little that its smallest text falls under its share of the user's own font size; where
// that is more than fits in height, the page scrolls down (across it fits: see WideFrom).
// tan(atan2(a, b)) is a / b as a number, which zoom takes.
std::string BlockZoom(int width, int height) {
    const auto across = [](int size) {
        return std::to_string(size + 2 * pixels::kBlockMargin) + "px";
    };
    std::ostringstream floor;
    floor << pixels::kSmallestTextShare << "rem, " << pixels::kSmallestText << "px";
    return "  #Form1 { zoom: max(1, tan(atan2(" + floor.str() + ")), min(tan(atan2(100vw - 1px, " +
           across(width) + ")), tan(atan2(100vh - 1px, " + across(height) + ")))); }\n";
}

// How wide a scheme picture (65 px in the markup) is drawn, for the choice among its three
// ratios, which the zoom of the wide layout does not change by itself: at the block's
// scale up to 2 the 2x picture, past it the 3x one. The fit of the viewport stands for the
// scale here (a media query cannot read the user's font size).
std::string PictureSizes() {
    const int width = pixels::FromTwips(twips::kWindowWidth) + 2 * pixels::kBlockMargin;
    const int height = pixels::FromTwips(twips::kWindowHeight) + 2 * pixels::kBlockMargin;
    return "(pointer: coarse) 65px, (width < " + WideFrom() +
           ") 65px, (min-width: " + std::to_string(2 * width) +
           "px) and (min-height: " + std::to_string(2 * height) + "px) 195px, 130px";
}

std::string LayoutCss() {
    std::string css = "/* The wide layout: the window's geometry, written by page_facts. */\n"
                      "@media " +
                      WideQuery() + " {\n";
    const int width = pixels::FromTwips(twips::kWindowWidth);
    const int height = pixels::FromTwips(twips::kWindowHeight);
    css += "  #Form1 { width: " + std::to_string(width) + "px; height: " + std::to_string(height) +
           "px; }\n";
    css += BlockZoom(width, height);
    css += Place("Picture1", twips::kPicture1);
    css += Place("Label1(0)", twips::kLabel1);
    for (int i = 0; i < 2; ++i) {
        css += Place(Indexed("Option1", i), twips::kOption1[i]);
        css += Place(Indexed("Option1", i) + "-caption", twips::kOption1[i]);
        css += Place(Indexed("Label6", i), twips::kLabel6[i]);
    }
    css += Place("txtDiamInert", twips::kTxtDiamInert);
    css += Place("Label2", twips::kLabel2);
    css += Place("txtThick", twips::kTxtThick);
    css += Place("Label3", twips::kLabel3);
    css += Place("cmbMaterial", twips::kCmbMaterial);
    css += Place("Label4", twips::kLabel4);
    css += Place("txtModYunga", twips::kTxtModYunga);
    css += Place("lblLength", twips::kLblLength);
    css += Place("txtLength", twips::kTxtLength);
    for (int i = 0; i < buckling::SchemeCount; ++i) {
        css += Place(Indexed("Command1", i), {twips::kCommand1Lefts[i], twips::kCommand1Top,
                                              twips::kCommand1Width, twips::kCommand1Height});
    }
    css += Place("Label5", twips::kLabel5);
    css += Place("Label7", twips::kLabel7);
    css += Place("txtResult", twips::kTxtResult);
    css += Place("Label8", twips::kLabel8);
    css += Place("Command2", twips::kCommand2);
    css += Place("Command3", twips::kCommand3);
    return css + "}\n";
}

// The page's style sheet with the custom media (--wide) and (--narrow) made the queries
// they stand for; none if either is missing, as the sheet would then lay the page out wrong.
std::optional<std::string> PageCss(const std::string& source) {
    std::ifstream file(source, std::ios::binary);
    if (!file) {
        std::fprintf(stderr, "page_facts: cannot read %s\n", source.c_str());
        return std::nullopt;
    }
    std::string css{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    for (const auto& [name, query] :
         {std::pair{"(--wide)", WideQuery()}, std::pair{"(--narrow)", NarrowQuery()}}) {
        std::size_t at = css.find(name);
        if (at == std::string::npos) {
            std::fprintf(stderr, "page_facts: %s names no %s\n", source.c_str(), name);
            return std::nullopt;
        }
        for (; at != std::string::npos; at = css.find(name, at + query.size())) {
            css.replace(at, std::string_view(name).size(), query);
        }
    }
    return css;
}

std::string Bool(bool value) {
    return value ? "true" : "false";
}

std::string LineObject(const section_view::Line& line) {
    return "{ boxShown: " + Bool(line.boxShown) + ", labelsShown: " + Bool(line.labelsShown) +
           ", symbol: " + json::Quoted(line.symbol) + ", unit: " + json::Quoted(line.unit) +
           ", boxName: " + json::Quoted(line.boxName) +
           ", typedWithExponent: " + Bool(line.typedWithExponent) + " }";
}

// The section box's views by section kind, as the core's module numbers the kinds.
std::string SectionViews() {
    std::string list = "[";
    for (const section_view::View& view : section_view::kViews) {
        list += "\n        { heading: " + json::Quoted(view.heading) +
                ", spoken: " + json::Quoted(section_view::Spoken(view)) + ",\n          lines: [" +
                LineObject(view.lines[0]) + ",\n                  " + LineObject(view.lines[1]) +
                "] },";
    }
    return list + "\n    ]";
}

std::string OptionSections() {
    std::string list = "[";
    for (const buckling::SectionKind kind : section_view::kOptionKinds) {
        list += (list.size() > 1 ? ", " : "") + std::to_string(static_cast<int>(kind));
    }
    return list + "]";
}

// What a pick of each material row writes and says.
std::string ModulusFills() {
    std::string list = "[";
    for (int row = 0; row < buckling::MaterialCount; ++row) {
        const auto fill = material_pick::FillFor(row);
        list += std::string(row == 0 ? "" : ",") +
                "\n        { modulus: " + json::Quoted(fill->modulus) +
                ", spoken: " + json::Quoted(fill->spoken) + " }";
    }
    return list + "\n    ]";
}

std::string FactsModule() {
    std::string js =
        "// The texts the page shows or speaks as it runs, and the rows of the rules it\n"
        "// applies, written by page_facts.\n"
        "export default Object.freeze({\n";
    const auto field = [&js](std::string_view name, const std::string& value) {
        js.append("    ").append(name).append(": ").append(value).append(",\n");
    };
    field("warningTitle", json::Quoted(texts::kWarningTitle));
    field("sectionViews", SectionViews());
    field("optionSections", OptionSections());
    field("modulusFills", ModulusFills());
    field("textLimit", std::to_string(boxes::kMaxTextLength));
    field("helpTitle", json::Quoted(texts::kHelpTitle));
    field("helpText", json::Quoted(texts::HelpText()));
    field("aboutTitle", json::Quoted(texts::kAboutTitle));
    field("aboutText", json::Quoted(texts::AboutText()));
    return js + "});\n";
}

// The page's markup with the window's texts.
std::string IndexHtml(std::string_view markup) {
    page_template::Lists lists;
    for (std::size_t i = 0; i < texts::kSectionKinds.size(); ++i) {
        lists["sectionKinds"].push_back(
            {{"index", std::to_string(i)}, {"caption", std::string(texts::kSectionKinds[i])}});
    }
    for (int i = 0; i < buckling::MaterialCount; ++i) {
        lists["materials"].push_back({{"name", std::string(buckling::MaterialListText(i))}});
    }
    for (int i = 0; i < buckling::SchemeCount; ++i) {
        lists["schemes"].push_back({{"index", std::to_string(i)},
                                    {"name", texts::SchemeName(i)},
                                    {"description", texts::SchemeDescription(i)}});
    }
    const auto text = [](std::string_view value) { return std::string(value); };
    const page_template::Texts values{
        {"title", text(texts::kTitle)},
        {"sectionHeading", text(texts::kSectionHeading)},
        {"tubeFirstBoxName", text(texts::kFirstBoxNames[0])},
        {"thickBoxName", text(texts::kThickBoxName)},
        {"material", text(texts::kMaterial)},
        {"modulusCaption", text(texts::kModulusCaption)},
        {"lengthCaption", text(texts::kLengthCaption)},
        {"resultCaption", text(texts::kResultCaption)},
        {"aboutButton", text(texts::kAboutButton)},
        {"helpButton", text(texts::kHelpButton)},
        {"helpTitle", text(texts::kHelpTitle)},
        {"pictureSizes", PictureSizes()},
        {"reportTitle", text(report::kTitle)},
        {"limitCaption", text(report::kLimitCaption)},
        {"safetyCaption", text(report::kSafetyCaption)},
        {"copyReport", text(report::kCopyButton)},
        {"printReport", text(report::kPagePrintButton)},
        {"reportLink", text(report::kLinkText)},
    };
    return page_template::Fill(markup, values, lists);
}

std::string Manifest() {
    return "{\n"
           "  \"name\": " +
           json::Quoted(texts::kAppName) + ",\n  \"short_name\": " + json::Quoted(texts::kAppName) +
           ",\n  \"description\": " + json::Quoted(texts::kTitle) +
           ",\n"
           "  \"lang\": \"ru\",\n"
           "  \"start_url\": \"./\",\n"
           "  \"scope\": \"./\",\n"
           "  \"display\": \"standalone\",\n"
           "  \"background_color\": \"#f0f0f0\",\n"
           "  \"theme_color\": \"#f0f0f0\",\n"
           "  \"icons\": [\n"
           "    { \"src\": \"icon-192.png\", \"sizes\": \"192x192\", \"type\": \"image/png\" },\n"
           "    { \"src\": \"icon-256.png\", \"sizes\": \"256x256\", \"type\": \"image/png\" },\n"
           "    { \"src\": \"icon-512.png\", \"sizes\": \"512x512\", \"type\": \"image/png\" },\n"
           "    { \"src\": \"icon-maskable.png\", \"sizes\": \"512x512\", \"type\": "
           "\"image/png\",\n"
           "      \"purpose\": \"maskable\" },\n"
           "    { \"src\": \"icon.svg\", \"sizes\": \"any\", \"type\": \"image/svg+xml\" }\n"
           "  ]\n}\n";
}

bool Write(const std::string& folder, const char* name, const std::string& text) {
    std::ofstream file(folder + "/" + name, std::ios::binary);
    file << text;
    if (!file.flush()) {
        std::fprintf(stderr, "page_facts: cannot write %s/%s\n", folder.c_str(), name);
        return false;
    }
    return true;
}

bool WriteIndexHtml(const std::string& folder, const char* markupFile) {
    std::ifstream file(markupFile, std::ios::binary);
    std::ostringstream markup;
    markup << file.rdbuf();
    if (!file) {
        std::fprintf(stderr, "page_facts: cannot read %s\n", markupFile);
        return false;
    }
    try {
        return Write(folder, "index.html", IndexHtml(markup.str()));
    } catch (const page_template::Error& error) {
        std::fprintf(stderr, "page_facts: %s: %s\n", markupFile, error.what());
        return false;
    }
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::fprintf(stderr,
                     "usage: page_facts <existing output folder> <index.html.in> <page.css>\n");
        return EXIT_FAILURE;
    }
    const std::string folder = argv[1];
    bool ok = WriteIndexHtml(folder, argv[2]);
    const std::optional<std::string> css = PageCss(argv[3]);
    ok = css && Write(folder, "page.css", *css) && ok;
    ok = Write(folder, "facts.mjs", FactsModule()) && ok;
    ok = Write(folder, "layout.css", LayoutCss()) && ok;
    ok = Write(folder, "manifest.webmanifest", Manifest()) && ok;
    return ok ? EXIT_SUCCESS : EXIT_FAILURE;
}
