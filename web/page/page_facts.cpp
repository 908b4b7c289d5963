// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

// Writes the web page's files that hold the window's facts, from the same library the
// window reads (window_facts/) and the core's material list:
//
//     page_facts <folder> <page.css>
//         ->   index.html (the controls, named and captioned),
//              facts.mjs (the texts the page shows or speaks later, and its rules' rows),
//              layout.css (the wide layout, from the twip geometry),
//              page.css (the page's style sheet, its layouts' width filled in),
//              manifest.webmanifest
//
// So the page's own sources (page.mjs, page.css) hold no text, no coordinate and no width.
#include "core/buckling.h"
#include "window_facts/geometry.h"
#include "window_facts/json.h"
#include "window_facts/material_pick.h"
#include "window_facts/pixels.h"
#include "window_facts/section_view.h"
#include "window_facts/text_limit.h"
#include "window_facts/texts.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using twips::Rect;

std::string Html(std::string_view text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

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

// The media queries of the wide layout and of the narrow one (page.css names them as the
// custom media (--wide) and (--narrow)). The narrow one ends just under the wide one's
// width: a viewport may be a fraction of a pixel wide.
std::string WideQuery() {
    return "(min-width: " + std::to_string(pixels::kNarrowLayoutBelow) + "px)";
}

std::string NarrowQuery() {
    return "(max-width: " + std::to_string(pixels::kNarrowLayoutBelow - 1) + ".98px)";
}

std::string LayoutCss() {
    std::string css = "/* The wide layout: the window's geometry, written by page_facts. */\n"
                      "@media " +
                      WideQuery() + " {\n";
    css += "  #Form1 { width: " + std::to_string(pixels::FromTwips(twips::kWindowWidth)) +
           "px; height: " + std::to_string(pixels::FromTwips(twips::kWindowHeight)) + "px; }\n";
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

using Field = std::function<void(std::string_view name, const std::string& value)>;

// The fields of facts.mjs that the page's tests alone read, not the page: they go once the
// tests keep their own copy of the texts.
void FieldsForTheTests(const Field& field) {
    std::vector<std::string> headings, firstSymbols, firstUnits, spokenSections;
    for (const buckling::SectionKind kind : section_view::kOptionKinds) {
        const section_view::View& view = section_view::ViewOf(kind);
        headings.emplace_back(view.heading);
        firstSymbols.emplace_back(view.lines[0].symbol);
        firstUnits.emplace_back(view.lines[0].unit);
        spokenSections.push_back(section_view::Spoken(view));
    }
    const section_view::Line& wall = section_view::ViewOf(buckling::SectionKind::Tube).lines[1];
    std::vector<std::string> materials, moduli, spokenModuli;
    for (int row = 0; row < buckling::MaterialCount; ++row) {
        const auto fill = material_pick::FillFor(row);
        materials.emplace_back(buckling::MaterialListText(row));
        moduli.emplace_back(fill->modulus);
        spokenModuli.push_back(fill->spoken);
    }
    field("kindHeadings", json::List(headings));
    field("firstSymbols", json::List(firstSymbols));
    field("thickSymbol", json::Quoted(wall.symbol));
    field("firstUnits", json::List(firstUnits));
    field("thickUnit", json::Quoted(wall.unit));
    field("spokenSections", json::List(spokenSections));
    field("materials", json::List(materials));
    field("moduli", json::List(moduli));
    field("spokenModuli", json::List(spokenModuli));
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
    FieldsForTheTests(field);
    return js + "});\n";
}

// The scheme pictures at the ratios tools/draw_assets draws them.
std::string SchemeImage(int scheme) {
    const std::string base = "scheme" + std::to_string(scheme);
    return "<img src=\"" + base + ".png\" srcset=\"" + base + ".png 1x, " + base + "@2x.png 2x, " +
           base + "@3x.png 3x\" width=\"65\" height=\"300\" alt=\"\">";
}

std::string IndexHtml() {
    std::ostringstream h;
    const auto label = [&h](std::string_view id, std::string_view classes, std::string_view text) {
        h << "<div id=\"" << id << "\" class=\"" << classes << "\">" << Html(text) << "</div>\n";
    };
    const auto textBox = [&h](std::string_view id, std::string_view mode, std::string_view name,
                              bool hidden) {
        h << "<input type=\"text\" id=\"" << id << "\" inputmode=\"" << mode << "\"";
        if (!name.empty()) {
            h << " aria-label=\"" << Html(name) << "\"";
        }
        h << " autocomplete=\"off\" autocorrect=\"off\" autocapitalize=\"off\" spellcheck=\"false\""
          << (hidden ? " hidden" : "") << ">\n";
    };
    h << "<!DOCTYPE html>\n<html lang=\"ru\">\n<head>\n<meta charset=\"utf-8\">\n"
         "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
         "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'self'; "
         "script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; img-src 'self'; "
         "connect-src 'self'; worker-src 'self'; manifest-src 'self'; object-src 'none'; "
         "base-uri 'none'; form-action 'none'\">\n"
      << "<title>" << Html(texts::kTitle) << "</title>\n"
      << "<meta name=\"description\" content=\"" << Html(texts::kTitle)
      << "\">\n"
         "<link rel=\"manifest\" href=\"manifest.webmanifest\">\n"
         "<link rel=\"icon\" href=\"icon.png\" sizes=\"32x32\">\n"
         "<link rel=\"stylesheet\" href=\"page.css\">\n"
         "<link rel=\"stylesheet\" href=\"layout.css\">\n"
         // The core is fetched at once, beside the scripts, rather than after them.
         "<link rel=\"preload\" href=\"kravelon_core.wasm\" as=\"fetch\" type=\"application/wasm\" "
         "crossorigin>\n"
         "<link rel=\"modulepreload\" href=\"kravelon_core.mjs\">\n"
         "<link rel=\"modulepreload\" href=\"facts.mjs\">\n"
         "<script type=\"module\" src=\"page.mjs\"></script>\n"
         "</head>\n<body>\n<main id=\"Form1\">\n"
         "<h1 class=\"unseen\">"
      << Html(texts::kTitle) << "</h1>\n";

    h << "<div id=\"Picture1\" role=\"group\" aria-labelledby=\"Label1(0)\">\n";
    label("Label1(0)", "label centred", texts::kSectionHeading);
    for (int i = 0; i < 2; ++i) {
        const std::string id = Indexed("Option1", i);
        h << "<input type=\"radio\" name=\"section\" id=\"" << id << "\" value=\"" << i << "\">\n"
          << "<label for=\"" << id << "\" id=\"" << id << "-caption\" class=\"option-caption\">"
          << Html(texts::kSectionKinds[i]) << "</label>\n";
    }
    label("Label6(0)", "label", "");
    textBox("txtDiamInert", "decimal", texts::kFirstBoxNames[0], true);
    label("Label2", "label centred", "");
    label("Label6(1)", "label", "");
    textBox("txtThick", "decimal", texts::kThickBoxName, true);
    label("Label3", "label centred", "");
    h << "</div>\n";

    h << "<select id=\"cmbMaterial\" aria-label=\"" << Html(texts::kMaterial) << "\">\n"
      << "<option selected disabled hidden>" << Html(texts::kMaterial) << "</option>\n";
    // Each option's value is its text, so that the box's value is the text it shows.
    for (int i = 0; i < buckling::MaterialCount; ++i) {
        h << "<option>" << Html(buckling::MaterialListText(i)) << "</option>\n";
    }
    h << "</select>\n"
      << "<label id=\"Label4\" for=\"txtModYunga\" class=\"label centred bordered\">"
      << Html(texts::kModulusCaption) << "</label>\n";
    textBox("txtModYunga", "text", "", false);
    h << "<label id=\"lblLength\" for=\"txtLength\" class=\"label centred bordered\">"
      << Html(texts::kLengthCaption) << "</label>\n";
    textBox("txtLength", "decimal", "", false);

    h << "<div class=\"schemes\">\n";
    for (int i = 0; i < buckling::SchemeCount; ++i) {
        h << "<button type=\"button\" id=\"" << Indexed("Command1", i) << "\" class=\"scheme\""
          << " aria-label=\"" << Html(texts::SchemeName(i)) << "\" aria-describedby=\"scheme-" << i
          << "\">" << SchemeImage(i) << "</button>\n";
    }
    h << "</div>\n<div class=\"result-row\">\n";
    label("Label5", "label", std::string(texts::kResultCaption) + ":");
    label("Label7", "label", "");
    textBox("txtResult", "text", texts::kResultCaption, false);
    label("Label8", "label", "");
    h << "</div>\n<div class=\"box-buttons\">\n"
      << "<button type=\"button\" id=\"Command2\">" << Html(texts::kAboutButton) << "</button>\n"
      << "<button type=\"button\" id=\"Command3\" aria-describedby=\"help-description\">"
      << Html(texts::kHelpButton) << "</button>\n</div>\n";

    // What the buttons are described with; read by screen readers, never shown.
    h << "<div hidden>\n";
    for (int i = 0; i < buckling::SchemeCount; ++i) {
        h << "<span id=\"scheme-" << i << "\">" << Html(texts::SchemeDescription(i)) << "</span>\n";
    }
    h << "<span id=\"help-description\">" << Html(texts::kHelpTitle) << "</span>\n</div>\n";
    h << "<div id=\"announcement\" class=\"unseen\" aria-live=\"polite\"></div>\n"
         "</main>\n"
         "<dialog id=\"messageBox\" aria-labelledby=\"messageTitle\" "
         "aria-describedby=\"messageText\">\n"
         "<h2 id=\"messageTitle\"></h2>\n<div id=\"messageText\"></div>\n"
         "<button type=\"button\" id=\"messageOk\">OK</button>\n</dialog>\n"
         "</body>\n</html>\n";
    return h.str();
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

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: page_facts <existing output folder> <page.css>\n");
        return EXIT_FAILURE;
    }
    const std::string folder = argv[1];
    const std::optional<std::string> css = PageCss(argv[2]);
    bool ok = css && Write(folder, "page.css", *css);
    ok = Write(folder, "index.html", IndexHtml()) && ok;
    ok = Write(folder, "facts.mjs", FactsModule()) && ok;
    ok = Write(folder, "layout.css", LayoutCss()) && ok;
    ok = Write(folder, "manifest.webmanifest", Manifest()) && ok;
    return ok ? EXIT_SUCCESS : EXIT_FAILURE;
}
