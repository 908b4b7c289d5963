// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

// Fills the page's markup template (index.html.in) with the window's texts:
//
//     {{name}}                        a text, escaped for HTML
//     <!--{{#name}}--> ... <!--{{/name}}-->   the markup between, once for each row of a list
//     <!-- anything else -->          the template's own note, left out
//
// A comment alone on its line is left out with its line, so that the markers and the notes
// leave no blank lines behind.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace page_template {

// Texts by the name the template gives them.
using Texts = std::map<std::string, std::string, std::less<>>;
// The rows of each repeated block; a row's texts come before the page-wide ones.
using Lists = std::map<std::string, std::vector<Texts>, std::less<>>;

// What is wrong with a template: a name with no text, a block with no list or no end, a
// comment or a placeholder left open.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string Fill(std::string_view markup, const Texts& texts, const Lists& lists);

} // namespace page_template
