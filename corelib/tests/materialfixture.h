#pragma once
// Small material tables for the lookup tests, written from text (UTF-8 sources in the form of
// the sample data) into a temporary installation.
#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include "materiallookup.h"
#include "materialtables.h"
#include "materialtext.h"
#include "testsupport.h"

namespace materialfixture {

// The file names of one standard's tables.
using Files = materialtables::StandardTableFiles;
inline const Files& kGb4732 = materialtables::kGb4732Files;
inline const Files& kGb150 = materialtables::kGb150Files;

inline std::string Build(materialtext::TableKind kind, const std::string& source, const std::string& names = "",
                         bool gb150 = false) {
    std::string bytes, error;
    EXPECT_TRUE(materialtext::Build(kind, source, names, gb150, &bytes, &error)) << error;
    return bytes;
}

// A temporary installation holding the tables of one standard.
struct Tables {
    testsupport::TempInstallation inst;
    const Files& files;
    std::string names;

    explicit Tables(const Files& f) : files(f) {}
    void Names(const std::string& source) {
        names = source;
        inst.Write(files.names, Build(materialtext::TableKind::Names, source));
    }
    void Rows(const std::string& source) {
        inst.Write(files.rows, Build(materialtext::TableKind::Rows, source, names, files.gb150));
    }
    void User(const std::string& source) { inst.Write(files.user, Build(materialtext::TableKind::User, source)); }
    void Modulus(const std::string& source) { inst.Write(files.modulus, Build(materialtext::TableKind::Curves, source)); }
    void Expansion(const std::string& source) {
        inst.Write(files.expansion, Build(materialtext::TableKind::Curves, source));
    }
    // Overwrites bytes of a written table file, to damage it.
    template <typename T>
    void Patch(const char* file, long offset, const T& value) {
        std::string bytes = inst.Read(file);
        ASSERT_LE(offset + sizeof(T), bytes.size());
        std::memcpy(&bytes[offset], &value, sizeof(T));
        inst.Write(file, bytes);
    }
};

using LookupFn = int16_t (*)(int16_t, int16_t, char*, float, float, MaterialLookupResult*);

struct Answer {
    int status;
    MaterialLookupResult r;
};

// One lookup with a fresh result whose fields start at -1 (texts "?"), so that fields the lookup
// leaves alone can be told from fields it wrote.
inline Answer Ask(LookupFn fn, int kind, int row, const std::string& name, float t, float size) {
    Answer a;
    std::memset(&a.r, 0, sizeof a.r);
    a.r.TensileStrength = a.r.YieldStrength = a.r.MinTemperature = a.r.MaxTemperature = -1;
    a.r.RowMinSize = a.r.RowMaxSize = a.r.MinSize = a.r.MaxSize = a.r.Value = a.r.Density = -1;
    a.r.YieldMinSize = a.r.YieldMaxSize = -1;
    a.r.DeliveryState[0] = '?';
    std::string buffer = name;
    buffer.push_back('\0');
    a.status = fn(static_cast<int16_t>(kind), static_cast<int16_t>(row), &buffer[0], t, size, &a.r);
    EXPECT_EQ(std::string(buffer.c_str()), name) << "the name buffer changed";
    EXPECT_NE(std::memchr(a.r.Reason, 0, sizeof a.r.Reason), nullptr) << "reason without its end";
    return a;
}

}  // namespace materialfixture
