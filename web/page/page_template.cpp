// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

#include "web/page/page_template.h"

#include <algorithm>

namespace page_template {
namespace {

// Fills a template in two passes: comments are removed first, leaving the block markers bare, and
// then the placeholders are replaced from left to right. The order matters, because the second
// pass looks only for double braces: it would fill in names inside a note and leave a marker's
// comment delimiters in the page. A block's body goes through the second pass again for each row
// of its list. A mistake found in the template is thrown as Error, so no partial page is returned.
constexpr std::string_view kCommentOpen = "<!--", kCommentClose = "-->";
constexpr std::string_view kOpen = "{{", kClose = "}}";

// Works one character at a time, so the ampersand of an entity just written is not escaped again.
// Single quotes pass unchanged, so an attribute holding a placeholder needs double quotes.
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

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t") == std::string_view::npos;
}

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\n");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\n") - first + 1);
}

// A block's marker, {{#name}} or {{/name}}, as a comment holds it alone.
bool IsMarker(std::string_view text) {
    // At least five characters, so the two pairs of braces cannot overlap and text[2] lies between
    // them.
    return text.size() > kOpen.size() + kClose.size() && text.starts_with(kOpen) &&
           text.ends_with(kClose) && (text[2] == '#' || text[2] == '/');
}

// The markup without its comments, the blocks' markers kept bare in their place.
std::string WithoutComments(std::string_view markup) {
    std::string out;
    std::size_t at = 0;
    for (;;) {
        const std::size_t open = markup.find(kCommentOpen, at);
        if (open == std::string_view::npos) {
            return out.append(markup.substr(at));
        }
        const std::size_t close = markup.find(kCommentClose, open + kCommentOpen.size());
        if (close == std::string_view::npos) {
            throw Error("a comment with no end");
        }
        const std::size_t lineStart = markup.rfind('\n', open) + 1; // 0 on the first line
        std::size_t lineEnd = markup.find('\n', close);
        lineEnd = lineEnd == std::string_view::npos ? markup.size() : lineEnd;
        const std::size_t end = close + kCommentClose.size();
        // After an earlier comment on the same line, at is already past lineStart; without the
        // first test, lineStart - at would wrap below.
        const bool alone = lineStart >= at && IsBlank(markup.substr(lineStart, open - lineStart)) &&
                           IsBlank(markup.substr(end, lineEnd - end));
        out.append(markup.substr(at, (alone ? lineStart : open) - at));
        const std::string_view inner =
            Trimmed(markup.substr(open + kCommentOpen.size(), close - open - kCommentOpen.size()));
        if (IsMarker(inner)) {
            out.append(inner);
        }
        // The cap matters when the last line has no newline: lineEnd is then the size, and substr
        // would throw from one past it.
        at = alone ? std::min(lineEnd + 1, markup.size()) : end;
    }
}

const std::string& Text(std::string_view name, const Texts& row, const Texts& texts) {
    if (const auto it = row.find(name); it != row.end()) {
        return it->second;
    }
    if (const auto it = texts.find(name); it != texts.end()) {
        return it->second;
    }
    throw Error("no text for {{" + std::string(name) + "}}");
}

// Inserted texts go straight to the output and are not scanned again, so braces in them stay
// literal. A nested block sees its own row and the page-wide texts, not the outer row.
std::string Filled(std::string_view markup, const Texts& row, const Texts& texts,
                   const Lists& lists) {
    std::string out;
    std::size_t at = 0;
    for (;;) {
        const std::size_t open = markup.find(kOpen, at);
        if (open == std::string_view::npos) {
            return out.append(markup.substr(at));
        }
        out.append(markup.substr(at, open - at));
        const std::size_t close = markup.find(kClose, open + kOpen.size());
        if (close == std::string_view::npos) {
            throw Error("a {{ with no }}");
        }
        const std::string_view name =
            markup.substr(open + kOpen.size(), close - open - kOpen.size());
        at = close + kClose.size();
        if (name.starts_with('/')) {
            // A matched end marker is skipped along with its block, so one met here has no
            // opening.
            throw Error("{{" + std::string(name) + "}} ends no block");
        }
        if (!name.starts_with('#')) {
            out += Html(Text(name, row, texts));
            continue;
        }
        const std::string list(name.substr(1));
        const std::string end = std::string(kOpen) + "/" + list + std::string(kClose);
        // The first end marker of that name closes the block, so a block cannot contain another of
        // the same name.
        const std::size_t bodyEnd = markup.find(end, at);
        const auto rows = lists.find(list);
        if (bodyEnd == std::string_view::npos || rows == lists.end()) {
            throw Error("the block {{#" + list + "}} has no " +
                        (rows == lists.end() ? "list" : "end"));
        }
        // An empty list drops the body without looking up its names.
        for (const Texts& each : rows->second) {
            out += Filled(markup.substr(at, bodyEnd - at), each, texts, lists);
        }
        at = bodyEnd + end.size();
    }
}

} // namespace

std::string Fill(std::string_view markup, const Texts& texts, const Lists& lists) {
    return Filled(WithoutComments(markup), {}, texts, lists);
}

} // namespace page_template
