// Checks shared by the parser tests: an entry record stays within its fields
// whatever the line, and a cut field ends on a whole character.
#pragma once

#include <gtest/gtest.h>

#include <cstring>

#include "dictionary/entry_record.h"

// Every field NUL-terminated within its slot, the count within 0 to 10.
inline testing::AssertionResult RecordIsSound(const EntryRecord& r) {
    if (std::memchr(r.headword, 0, sizeof r.headword) == nullptr)
        return testing::AssertionFailure() << "headword not terminated";
    if (std::memchr(r.reading, 0, sizeof r.reading) == nullptr)
        return testing::AssertionFailure() << "reading not terminated";
    if (r.glossCount < 0 || r.glossCount > kMaxGlosses)
        return testing::AssertionFailure() << "glossCount " << r.glossCount;
    for (int g = 0; g < r.glossCount; g++)
        if (std::memchr(r.glosses[g], 0, sizeof r.glosses[g]) == nullptr)
            return testing::AssertionFailure() << "gloss " << g << " not terminated";
    return testing::AssertionSuccess();
}

// True unless the text ends in a lead byte without the byte after it; for
// text made of whole EUC-JP characters this is what a bad cut leaves.
inline bool EndsOnCharacterBoundary(const char* text) {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    while (*p != 0) {
        if (*p >= 0x80) {
            if (p[1] == 0) return false;
            p += 2;
        } else {
            p++;
        }
    }
    return true;
}
