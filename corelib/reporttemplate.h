#pragma once
#include <string>
#include "coreexport.h"

// Report template filling: the data sheets listed in ../dot/print.ctr are split into one chunk
// file per sheet (../tem/temK, listed in ../dot/print0.ctr); each chunk fills the RTF template
// that its field 0 names into ../tem/docK.rtf, listed in ../dot/print1.ctr for the converter.

extern "C" {
// 0 when all documents were made; 1 when the request stopped (the user has been told why, except
// when a chunk cannot be read back). style 3 takes the concise templates ("s" + name).
CORE_API int dottortf(int style);
}

namespace report {

// A value made safe for the body of an RTF document: backslash and braces escaped, control
// characters and every byte of a GBK character as \'xx when the template declares code page 936,
// otherwise each GBK character as a \uN? Unicode escape.
CORE_API std::string RtfEscape(const std::string& gbkValue, bool codePage936);

// Does the template (its first bytes) declare \ansicpg936?
CORE_API bool DeclaresCodePage936(const std::string& templateHead);

// Copies the template bytes, replacing every placeholder "$$$" d1 d2 d3 by the slot of index
// (d1-48)*100 + (d2-48)*10 + (d3-48) (1..999), by "!!!!!!" for 1000 and above, and leaving it
// as it is for 0 and below. slots[i] is the text (already escaped) of field i.
CORE_API std::string FillTemplate(const std::string& templ, const std::string (&slots)[1000]);

}  // namespace report
