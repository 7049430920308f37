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

// The marks around rows of a template that a sheet may leave out as a whole (an axial-force check
// without axial force): ignorable RTF groups, so that a reader that does not fill them skips them.
// The begin mark names the fields that decide, "{\\*\\tarnrows 401 402}"; without a number the
// fields of all placeholders between the marks decide.
inline constexpr const char* OptionalRowsBegin = "{\\*\\tarnrows";
inline constexpr const char* OptionalRowsEnd = "{\\*\\tarnrowsend}";

// The mark of a section heading's number: filled with the number of that section among the
// sections the document shows ("一、" in a template of code page 936, else "1. "), so that the
// numbers run on over sections that were left out.
inline constexpr const char* SectionNumberMark = "{\\*\\tarnsection}";

// Copies the template bytes, replacing every placeholder "$$$" d1 d2 d3 by the slot of index
// (d1-48)*100 + (d2-48)*10 + (d3-48) (1..999), by "!!!!!!" for 1000 and above, and leaving it
// as it is for 0 and below. slots[i] is the text (already escaped) of field i. The rows between
// an optional-rows begin mark and its end mark are left out, marks included, when the deciding
// fields (1..999; at least one) are all empty; otherwise they are filled and the marks dropped.
// A begin mark without its end is copied as it stands. Section marks are numbered.
CORE_API std::string FillTemplate(const std::string& templ, const std::string (&slots)[1000]);

// A data-sheet value in exponent form ("3.3617e+06", "-1.200e-05", blanks after it allowed) in
// fixed notation with the digits it was written with ("3361700", "-0.00001200"); any other text,
// or an exponent beyond 60, as it stands.
CORE_API std::string FixedNotation(const std::string& value);

}  // namespace report
