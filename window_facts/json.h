// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

// The window's texts written as JSON, for the tools that hand them to the web page and to
// its tests.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace json {

// `text` (UTF-8) as a JSON string, quotes included.
inline std::string Quoted(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\n':
            out += "\\n";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                out += escaped;
            } else {
                out += c;
            }
        }
    }
    return out + '"';
}

// A range of texts as a JSON array of strings.
template <typename Texts> std::string List(const Texts& texts) {
    std::string out = "[";
    for (const auto& text : texts) {
        out += (out.size() > 1 ? ", " : "") + Quoted(text);
    }
    return out + "]";
}

} // namespace json
