#include <cstring>
#include "gbktext.h"
#include "materiallookup.h"
#include "services.h"

namespace formmodel {

MaterialAnswer StandardMaterialLookup::Query(int standard, int kind, int row, const std::string& name,
                                             float temperature, float thickness) {
    // The lookups take a writable, zero-terminated name of at most 23 bytes; a longer name is no
    // material of the tables (cut short it could name another one).
    MaterialAnswer a;
    char buffer[24];
    if (name.size() >= sizeof buffer) {
        a.status = 1;
        a.reason = MaterialNotFoundReason(kind, name, temperature, thickness);
        return a;
    }
    gbk::CopyToField(buffer, sizeof buffer, name);
    MaterialLookupResult result;
    std::memset(&result, 0, sizeof result);
    int16_t status = standard == 1 ? m61(static_cast<int16_t>(kind), static_cast<int16_t>(row), buffer, temperature,
                                         thickness, &result)
                                   : m61A(static_cast<int16_t>(kind), static_cast<int16_t>(row), buffer, temperature,
                                          thickness, &result);
    a.status = status;
    a.value = result.Value;
    a.yieldStrength = result.YieldStrength;
    a.tensileStrength = result.TensileStrength;
    a.elasticModulus = result.ElasticModulus;
    a.expansionCoefficient = result.ExpansionCoefficient;
    a.reason = gbk::ReadField(result.Reason, sizeof result.Reason);
    return a;
}

}  // namespace formmodel
