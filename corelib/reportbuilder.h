#pragma once
#include <string>
#include "coreexport.h"

// Report requests: the data sheets of one module's last run are turned into RTF documents from
// the templates of the dot folder and handed to the converter rtfpress in BIN.
//
// style (ReportStyle): 0 cancelled, 1 formal Chinese, 2 English, 3 concise Chinese.

extern "C" {
// Builds and hands over the report of module 1..8; nothing when style <= 0.
CORE_API void WriteResult(int module, int style, bool withCover, const char* projectPath);
// Writes the cover sheet data ../tem/cover.dat for the style.
CORE_API void FillCover(const char* projectPath, int style);
// Rewrites the data-sheet file: Chinese words to English, template names with an "x" prefix.
CORE_API void ToEnglishRtf(const char* resultPath);
// Rewrites it: English words to Chinese, the "x" prefix of template names removed.
CORE_API void ToChineseRtf(const char* resultPath);
// Exchanges the texts of the data-sheet file and of its translation file (the path with the
// extension's first character replaced by "x").
CORE_API void ModifyDataFile(const char* resultPath);
// Fills the templates and, when that worked, starts the converter.
CORE_API void WordExec(int style, const char* projectPath);
// The English organisation line; the text stays valid for the life of the process.
CORE_API const char* GetCompanyNameE();
}

namespace report {

// Replaces the first word of the table found in the line (searched character by character, so a
// match never starts inside a two-byte character): the text before it is kept and the
// replacement ends the line. toEnglish selects the table. Unchanged when no word is found.
CORE_API std::string TranslateLine(const std::string& line, bool toEnglish);

// The translation file of a result path: kq5.m01 -> kq5.x01.
CORE_API std::string TranslationPath(const std::string& resultPath);

}  // namespace report
