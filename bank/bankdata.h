#pragma once

// The bank text as the build generates it from the section files: every line's UTF-16 code
// units one after another, and where each line starts (lineCount + 1 entries, the last one
// the end of the text).
namespace bankdata {
extern const char16_t text[];
extern const int offsets[];
extern const int lineCount;
} // namespace bankdata
