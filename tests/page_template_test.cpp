// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

// The filling of the page's markup: texts escaped wherever they stand, a block once a row,
// the template's comments gone without a trace, and a fault in the template stopping the
// build rather than leaving a hole in the page.
#include "web/page/page_template.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using page_template::Fill;

const page_template::Texts kTexts{{"title", "Кравелон \"I\" <&>"}, {"index", "page"}};
const page_template::Lists kLists{
    {"schemes", {{{"index", "0"}, {"name", "Схема 1"}}, {{"index", "1"}, {"name", "Схема 2"}}}},
    {"none", {}},
};

struct Case {
    const char* markup;
    const char* page;
};

TEST(PageTemplate, FillsTextsBlocksAndDropsComments) {
    const Case cases[] = {
        // A text is escaped alike in an attribute and between tags.
        {"<h1 title=\"{{title}}\">{{title}}</h1>\n",
         "<h1 title=\"Кравелон &quot;I&quot; &lt;&amp;&gt;\">Кравелон &quot;I&quot; "
         "&lt;&amp;&gt;</h1>\n"},
        // A block's row names its texts before the page's; its markers leave no lines.
        {"<div>\n<!--{{#schemes}}-->\n<b id=\"c({{index}})\">{{name}}</b>\n<!--{{/schemes}}-->\n"
         "</div>{{index}}\n",
         "<div>\n<b id=\"c(0)\">Схема 1</b>\n<b id=\"c(1)\">Схема 2</b>\n</div>page\n"},
        // A list with no rows writes nothing, and its markers may be spaced in their comments.
        {"<p>\n  <!-- {{#none}} -->\n<i>{{missing}}</i>\n  <!-- {{/none}} -->\n</p>\n",
         "<p>\n</p>\n"},
        // A note alone on its lines goes with them; one within a line goes alone.
        {"<!-- a note\n  on two lines -->\n<p>a<!-- within --> b</p>\n<!-- last -->",
         "<p>a b</p>\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Fill(c.markup, kTexts, kLists), c.page) << c.markup;
    }
}

TEST(PageTemplate, AFaultInTheTemplateIsAnError) {
    for (const char* markup : {
             "<title>{{titel}}</title>",                          // a misspelt name
             "<!--{{#schemes}}--><b>{{name}}</b>",                // a block with no end
             "<!--{{#materials}}--><b></b><!--{{/materials}}-->", // a block with no list
             "<b></b><!--{{/schemes}}-->",                        // an end with no block
             "<title>{{title</title>",                            // a placeholder left open
             "<!-- a note left open <title></title>",             // a comment left open
         }) {
        EXPECT_THROW(Fill(markup, kTexts, kLists), page_template::Error) << markup;
    }
}

} // namespace
