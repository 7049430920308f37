#pragma once
// The readable sources of the material tables and their binary files: building a table file
// from its UTF-8 source, and printing a table file back as its source text.
//
// Source lines are blank-separated tokens; a line whose first token begins with "#" is a comment.
// Texts hold no blanks; "-" stands for an empty text. One source per table:
//   names   name number                                            (one line per grade)
//   rows    kind row name standard state category tmin tmax smin smax grid Rm ReL Ecurve acurve v1 .. vn
//   user    user name kind row standard state category density tmin tmax smin smax Rm ReL
//             modulus curve [t e]..     expansion curve [t a]..     values [t v]..
//   curves  k t1 v1 t2 v2 ..                                       (curve k on line k)
//   creep   name type lower upper temperature
#include <string>

namespace materialtext {

enum class TableKind { Names, Rows, User, Curves, Creep };

bool ParseKind(const std::string& word, TableKind* kind);

// Builds the bytes of a table file from its source. The row table needs the source of the name
// table of the same standard (the key holds the grade's number); standard150 selects the
// GB/T 150.2 temperature grids. On failure error names the line and the fault.
bool Build(TableKind kind, const std::string& source, const std::string& namesSource, bool standard150,
           std::string* bytes, std::string* error);

// The source text of a table file, in the form Canonical gives a source.
bool Dump(TableKind kind, const std::string& bytes, std::string* text, std::string* error);

// A source without comments and blank lines, its tokens separated by one blank, one line each.
std::string Canonical(const std::string& source);

}  // namespace materialtext
