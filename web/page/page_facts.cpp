// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

// Writes the web page's files that hold the window's facts, from the same library the
// window reads (window_facts/) and the core's material list:
//
//     page_facts <folder> <index.html.in>
//
//         index.html            the markup of index.html.in, named and captioned
//         facts.mjs             the texts the page shows or speaks later
//         layout.css            the wide layout, from the twip geometry
//         manifest.webmanifest
//
// So the page's own sources (page.mjs, page.css) hold no text and no coordinate.
#include "core/buckling.h"
#include "web/page/page_template.h"
#include "window_facts/geometry.h"
#include "window_facts/json.h"
#include "window_facts/texts.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using twips::Rect;

std::string Indexed(std::string_view name, int index) {
    return std::string(name) + "(" + std::to_string(index) + ")";
}

// The window's rounding (ui/main_window.cpp): 15 twips to a pixel, edges rounded rather
// than sizes, so that controls that touch in the design still touch on the page.
int Pixels(int twips) {
    return static_cast<int>(std::lround(twips / 15.0));
}

std::string Place(std::string_view id, Rect at) {
    const int left = Pixels(at.left), top = Pixels(at.top);
    std::ostringstream rule;
    rule << "  [id=\"" << id << "\"] { left: " << left << "px; top: " << top
         << "px; width: " << Pixels(at.left + at.width) - left
         << "px; height: " << Pixels(at.top + at.height) - top << "px; }\n";
    return rule.str();
}

std::string LayoutCss() {
    std::string css = "/* The wide layout: the window's geometry, written by page_facts. */\n"
                      "@media (min-width: 736px) {\n";
    css += "  #Form1 { width: " + std::to_string(Pixels(twips::kWindowWidth)) +
           "px; height: " + std::to_string(Pixels(twips::kWindowHeight)) + "px; }\n";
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

std::vector<std::string> SpokenSections() {
    std::vector<std::string> said;
    for (int kind = 0; kind < 2; ++kind) {
        std::vector<std::string> boxes{std::string(texts::kFirstBoxNames[kind])};
        if (kind == 0) {
            boxes.emplace_back(texts::kThickBoxName);
        }
        said.push_back(texts::SpokenSection(texts::kKindHeadings[kind], boxes));
    }
    return said;
}

std::string FactsModule() {
    std::vector<std::string> names, descriptions, materials, moduli, spokenModuli;
    for (int i = 0; i < buckling::SchemeCount; ++i) {
        names.push_back(texts::SchemeName(i));
        descriptions.push_back(texts::SchemeDescription(i));
    }
    for (int i = 0; i < buckling::MaterialCount; ++i) {
        const std::string_view modulus = buckling::MaterialModulusText(i).value_or("");
        materials.emplace_back(buckling::MaterialListText(i));
        moduli.emplace_back(modulus);
        spokenModuli.push_back(texts::SpokenModulus(buckling::MaterialListText(i), modulus));
    }
    std::string js = "// The texts the page shows or speaks as it runs, written by page_facts.\n"
                     "export default Object.freeze({\n";
    const auto field = [&js](std::string_view name, const std::string& value) {
        js.append("    ").append(name).append(": ").append(value).append(",\n");
    };
    field("warningTitle", json::Quoted(texts::kWarningTitle));
    field("kindHeadings", json::List(texts::kKindHeadings));
    field("firstSymbols", json::List(texts::kFirstSymbols));
    field("thickSymbol", json::Quoted(texts::kThickSymbol));
    field("firstUnits", json::List(texts::kFirstUnits));
    field("thickUnit", json::Quoted(texts::kThickUnit));
    field("firstBoxNames", json::List(texts::kFirstBoxNames));
    field("resultCaption", json::Quoted(texts::kResultCaption));
    field("spokenSections", json::List(SpokenSections()));
    field("materials", json::List(materials));
    field("moduli", json::List(moduli));
    field("spokenModuli", json::List(spokenModuli));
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
           "    { \"src\": \"icon-256.png\", \"sizes\": \"256x256\", \"type\": \"image/png\" },\n"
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
    if (argc != 3) {
        std::fprintf(stderr, "usage: page_facts <existing output folder> <index.html.in>\n");
        return EXIT_FAILURE;
    }
    const std::string folder = argv[1];
    bool ok = WriteIndexHtml(folder, argv[2]);
    ok = Write(folder, "facts.mjs", FactsModule()) && ok;
    ok = Write(folder, "layout.css", LayoutCss()) && ok;
    ok = Write(folder, "manifest.webmanifest", Manifest()) && ok;
    return ok ? EXIT_SUCCESS : EXIT_FAILURE;
}
