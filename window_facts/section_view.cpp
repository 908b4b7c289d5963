// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

#include "window_facts/section_view.h"

#include <vector>

namespace section_view {

std::string Spoken(const View& view) {
    std::vector<std::string> shown;
    for (const Line& line : view.lines) {
        if (line.boxShown) {
            shown.emplace_back(line.boxName);
        }
    }
    return texts::SpokenSection(view.heading, shown);
}

} // namespace section_view
