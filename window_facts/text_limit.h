// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

#pragma once

namespace boxes {

// The longest text a box holds, in UTF-16 code units: far beyond any number a person
// types, and short enough that the box still answers at once. An edit that would pass it
// is refused whole, in the window and on the web page.
inline constexpr int kMaxTextLength = 1'000'000;

} // namespace boxes
