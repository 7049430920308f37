#pragma once
// The set-up the installation fixtures of the calculation tests share: a temporary installation
// with a desktop that records what the program shows, and its material tables written from text.
#include <filesystem>
#include <set>
#include <string>
#include "materialfixture.h"
#include "recordingdesktop.h"
#include "testsupport.h"

namespace installationfixture {

// A material table built from its text source; a source that does not build fails the test.
inline std::string Table(materialtext::TableKind kind, const std::string& source, const std::string& names = "",
                         bool gb150 = false) {
    return materialfixture::Build(kind, source, names, gb150);
}

struct Installation {
    testsupport::TempInstallation inst;
    platform::RecordingDesktop desktop;

    // The GB/T 4732.2 tables: grade names, stress rows, elastic modulus and expansion curves.
    void WriteTables(const std::string& names, const std::string& rows, const std::string& modulus,
                     const std::string& expansion) const {
        using materialtext::TableKind;
        inst.Write("data/matnA.db", Table(TableKind::Names, names));
        inst.Write("data/m61a.db", Table(TableKind::Rows, rows, names));
        inst.Write("data/EMA.db", Table(TableKind::Curves, modulus));
        inst.Write("data/alpeA.db", Table(TableKind::Curves, expansion));
    }
    // The tables of GB/T 4732.2 and of GB/T 150.2 alike, with one curve for modulus and expansion.
    void WriteBothStandardsTables(const std::string& names, const std::string& rows, const std::string& curve) const {
        using materialtext::TableKind;
        for (const char* f : {"data/matnA.db", "data/matn.db"}) inst.Write(f, Table(TableKind::Names, names));
        inst.Write("data/m61a.db", Table(TableKind::Rows, rows, names));
        inst.Write("data/m61.db", Table(TableKind::Rows, rows, names, true));
        for (const char* f : {"data/EMA.db", "data/EM.db", "data/alpeA.db", "data/alpe.db"})
            inst.Write(f, Table(TableKind::Curves, curve));
    }
};

// Copies the staged sample report templates into the installation's dot folder.
inline void CopySampleTemplates(const testsupport::TempInstallation& inst) {
    namespace fs = std::filesystem;
    for (auto& e : fs::directory_iterator(fs::path(TARN_STAGE_DIR) / "dot"))
        fs::copy(e.path(), inst.Path("dot") / e.path().filename(), fs::copy_options::overwrite_existing);
}

// The field numbers of the "$$$nnn" marks of a report template.
inline std::set<int> Placeholders(const std::string& t) {
    std::set<int> found;
    for (size_t p = t.find("$$$"); p != std::string::npos; p = t.find("$$$", p + 6))
        found.insert(std::stoi(t.substr(p + 3, 3)));
    return found;
}

}  // namespace installationfixture
