#pragma once
// Stand-ins for the services of the input forms, for the tests of any form: material lookups
// answered from a table (every call recorded), ring sections and a gasket list of fixture data.
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>
#include "services.h"

namespace fakes {

using formmodel::MaterialAnswer;

// Material properties of a fixture table: (standard, kind, name, temperature) -> answer, or
// thickness bands of such a key: the first band whose upper bound the thickness does not pass.
struct TableMaterials : formmodel::MaterialLookup {
    std::map<std::tuple<int, int, std::string, float>, MaterialAnswer> table;
    std::map<std::tuple<int, int, std::string, float>, std::vector<std::pair<float, MaterialAnswer>>> bands;
    struct Call { int standard, kind, row; std::string name; float temperature, thickness; };
    std::vector<Call> calls;
    std::set<int> failingRows;  // stress rows that no entry answers
    MaterialAnswer Query(int standard, int kind, int row, const std::string& name, float temperature,
                         float thickness) override {
        calls.push_back({standard, kind, row, name, temperature, thickness});
        auto band = bands.find({standard, kind, name, temperature});
        if (band != bands.end() && !failingRows.count(row))
            for (const auto& [upTo, answer] : band->second)
                if (thickness <= upTo) return answer;
        auto it = table.find({standard, kind, name, temperature});
        if (it != table.end() && !failingRows.count(row)) return it->second;
        MaterialAnswer a;
        a.status = 1;
        a.reason = "没有找到材料名称 " + name;
        return a;
    }
    void Add(int standard, int kind, const std::string& name, float t, float value, float yield = 0, float e = 0,
             float alpha = 0, float tensile = 0) {
        MaterialAnswer a;
        a.status = 0;
        a.tensileStrength = tensile;
        a.value = value;
        a.yieldStrength = yield;
        a.elasticModulus = e;
        a.expansionCoefficient = alpha;
        table[{standard, kind, name, t}] = a;
    }
    // Bands in rising order: the value up to upTo mm (a thickness past the last band finds none).
    void AddBand(int standard, int kind, const std::string& name, float t, float upTo, float value, float yield = 0) {
        MaterialAnswer a;
        a.status = 0;
        a.value = value;
        a.yieldStrength = yield;
        bands[{standard, kind, name, t}].push_back({upTo, a});
    }
};

struct TableRings : formmodel::RingSections {
    std::map<std::string, formmodel::SectionProperties> props;
    std::vector<std::pair<std::string, std::string>> thicknessCalls;
    std::vector<std::string> Sizes(int type) override {
        if (type < 0 || type > 7) return {};
        return {"S" + std::to_string(type) + "a", "S" + std::to_string(type) + "b"};
    }
    bool Properties(const std::string& d, formmodel::SectionProperties& out) override {
        auto it = props.find(d);
        if (it == props.end()) return false;
        out = it->second;
        return true;
    }
    float Thickness(const std::string& type, const std::string& size) override {
        thicknessCalls.push_back({type, size});
        return 10;
    }
};

// A gasket list of fixture records.
struct TableGaskets : formmodel::GasketList {
    std::vector<std::pair<std::string, formmodel::GasketData>> records;
    std::vector<std::string> Names() override {
        std::vector<std::string> names;
        for (auto& r : records) names.push_back(r.first);
        return names;
    }
    bool Find(const std::string& name, formmodel::GasketData& out) override {
        for (auto& r : records)
            if (r.first == name) {
                out = r.second;
                return true;
            }
        return false;
    }
};

}  // namespace fakes
