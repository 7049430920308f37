#pragma once
// Helpers for the tests of every library: temporary folders and installation trees, a locale
// with a decimal comma, reading files.
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace testsupport {

// A fresh folder under the system's temporary folder, removed with the object.
struct TempFolder {
    std::filesystem::path path;
    TempFolder() {
        std::string templ = (std::filesystem::temp_directory_path() / "tarn-test-XXXXXX").string();
        char* made = ::mkdtemp(templ.data());
        path = made ? made : templ;
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

// A temporary installation tree (BIN, data, dot, tem) that is the current folder's parent while
// the object lives: the current folder is its BIN.
struct TempInstallation {
    TempFolder root;
    std::filesystem::path old;
    TempInstallation() : old(std::filesystem::current_path()) {
        for (const char* d : {"BIN", "data", "dot", "tem"}) std::filesystem::create_directories(root.path / d);
        std::filesystem::current_path(root.path / "BIN");
    }
    ~TempInstallation() {
        std::error_code ec;
        std::filesystem::current_path(old, ec);
    }
    std::filesystem::path Path(const std::string& rel) const { return root.path / rel; }
    void Write(const std::string& rel, const std::string& bytes) const {
        std::filesystem::create_directories((root.path / rel).parent_path());
        std::ofstream(root.path / rel, std::ios::binary) << bytes;
    }
    std::string Read(const std::string& rel) const;
};

inline std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream all;  // the whole buffer at once: the sweeps read many documents
    if (in && in.peek() != std::ifstream::traits_type::eof()) all << in.rdbuf();
    return all.str();
}
inline std::string TempInstallation::Read(const std::string& rel) const { return ReadFile(root.path / rel); }

// Sets LC_ALL to a locale with a decimal comma for the life of the object, when one exists.
struct DecimalCommaLocale {
    std::string old;
    bool active = false;
    DecimalCommaLocale() {
        const char* cur = std::setlocale(LC_ALL, nullptr);
        old = cur ? cur : "C";
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "de_DE"}) {
            if (std::setlocale(LC_ALL, name)) { active = true; break; }
        }
    }
    ~DecimalCommaLocale() { std::setlocale(LC_ALL, old.c_str()); }
};

}  // namespace testsupport
