#include "mutation.h"
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include "projectfile.h"
#include "recordfields.h"

uint64_t RoundRandom::Next() {
    // splitmix64
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

uint32_t RoundRandom::Below(uint32_t n) { return n == 0 ? 0 : static_cast<uint32_t>(Next() % n); }

uint64_t RoundSeed(uint64_t runSeed, uint64_t round) {
    RoundRandom r(runSeed * 0x100000001B3ull + round);
    return r.Next();
}

namespace {

std::size_t SlotOffset(int slot) {
    for (const ProjectFileGroup& g : ProjectFileOrder) {
        if (slot >= g.FirstSlot && slot < g.FirstSlot + g.Count)
            return g.FileOffset + static_cast<std::size_t>(slot - g.FirstSlot) * g.RecordSize;
    }
    return 0;
}

std::size_t SlotSize(int slot) { return DataPackage::SlotRecordSize(slot); }

std::string FloatText(float v) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(v));
    return buf;
}

float HostileFloat(RoundRandom& r, float current) {
    const float values[] = {std::numeric_limits<float>::quiet_NaN(),
                            -std::numeric_limits<float>::quiet_NaN(),
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity(),
                            1e30f,
                            -1e30f,
                            3.4e38f,
                            -3.4e38f,
                            FLT_MAX,
                            1e-40f,
                            -1e-40f,
                            std::numeric_limits<float>::denorm_min(),
                            FLT_MIN,
                            0.0f,
                            -0.0f,
                            -1.0f,
                            1e-30f,
                            1e9f,
                            -1e9f,
                            1e15f};
    const uint32_t n = sizeof values / sizeof values[0];
    const uint32_t pick = r.Below(n + 3);
    if (pick < n) return values[pick];
    // A change of the valid value: its negative, or a million times larger or smaller.
    if (pick == n) return -current;
    if (pick == n + 1) return current * 1e6f;
    return current * 1e-6f;
}

int32_t HostileInt(RoundRandom& r) {
    // The bounds of the tables the records index (codes up to 15, 10 cylinders, heads and
    // flanges, 30 nozzles, 50 reserve slots) and one past them, and the ends of the type.
    const int32_t values[] = {INT_MIN, INT_MIN + 1, -2, -1, 29, 30, 31, 49, 50, 51, INT_MAX - 1, INT_MAX};
    const uint32_t n = sizeof values / sizeof values[0];
    const uint32_t pick = r.Below(n + 17 + 1);
    if (pick < n) return values[pick];
    if (pick < n + 17) return static_cast<int32_t>(pick - n);  // 0..16
    return static_cast<int32_t>(static_cast<uint32_t>(r.Next()));
}

uint8_t HostileFlag(RoundRandom& r) {
    const uint8_t values[] = {0, 1, 2, 127, 128, 255};
    return values[r.Below(sizeof values)];
}

// A text of at most size bytes written over the field; the description for the log.
std::string HostileText(RoundRandom& r, char* field, std::size_t size) {
    std::memset(field, 0, size);
    switch (r.Below(7)) {
    case 0:  // no terminating zero: every byte a letter
        std::memset(field, 'A', size);
        return "no terminating zero";
    case 1:  // no terminating zero: two-byte GBK characters up to the end, the last one cut
        for (std::size_t i = 0; i < size; ++i) field[i] = static_cast<char>(i % 2 == 0 ? 0xD4 : 0xB2);
        return "GBK characters without a terminating zero";
    case 2:
        std::memcpy(field, "$$$", size >= 4 ? 4 : size);
        return "\"$$$\"";
    case 3: return "empty";
    case 4: {  // the longest GBK text that fits with its zero: "圆" repeated, an 'X' when odd
        std::size_t i = 0;
        for (; i + 2 <= size - 1; i += 2) {
            field[i] = static_cast<char>(0xD4);
            field[i + 1] = static_cast<char>(0xB2);
        }
        if (i < size - 1) field[i] = 'X';
        return "longest GBK text";
    }
    case 5: {  // the text before the zero ends in half a GBK character
        std::memset(field, 'B', size - 2);
        field[size - 2] = static_cast<char>(0xD4);
        return "text ending in half a GBK character";
    }
    default: {  // printf directives, a line break and a path
        const char text[] = "%s%n%d\n..\\..\\x/../y";
        std::memcpy(field, text, std::min(size - 1, sizeof text - 1));
        return "printf directives, line break and path";
    }
    }
}

void MutateField(std::string& bytes, int slot, RoundRandom& r, std::vector<std::string>& log) {
    const std::vector<RecordField>& fields = FieldsOfKind(KindOfSlot(slot));
    const RecordField& f = fields[r.Below(static_cast<uint32_t>(fields.size()))];
    const std::size_t element = f.Count > 1 ? r.Below(static_cast<uint32_t>(f.Count)) : 0;
    const std::size_t offset = f.Offset + element * f.ElementSize;
    char* at = &bytes[SlotOffset(slot) + offset];
    std::string value;
    switch (f.Kind) {
    case FieldKind::Float: {
        float current;
        std::memcpy(&current, at, 4);
        float v = HostileFloat(r, current);
        std::memcpy(at, &v, 4);
        value = FloatText(v);
        break;
    }
    case FieldKind::Int: {
        int32_t v = HostileInt(r);
        std::memcpy(at, &v, 4);
        value = std::to_string(v);
        break;
    }
    case FieldKind::Flag: {
        uint8_t v = HostileFlag(r);
        *reinterpret_cast<unsigned char*>(at) = v;
        value = std::to_string(v);
        break;
    }
    case FieldKind::Text: value = HostileText(r, at, f.ElementSize); break;
    }
    log.push_back(FieldText(slot, offset) + " = " + value);
}

void RandomRecord(std::string& bytes, int slot, RoundRandom& r, std::vector<std::string>& log) {
    char* at = &bytes[SlotOffset(slot)];
    const std::size_t size = SlotSize(slot);
    for (std::size_t i = 0; i < size; ++i) at[i] = static_cast<char>(r.Next() & 0xFF);
    log.push_back(FieldText(slot, 0).substr(0, FieldText(slot, 0).find('.')) + " = random bytes");
}

}  // namespace

void MutateProjectBytes(std::string& bytes, uint64_t roundSeed, const std::vector<int>& preferredSlots,
                        std::vector<std::string>& log) {
    if (bytes.size() < ProjectFileSize) return;
    RoundRandom r(roundSeed);
    auto pickSlot = [&]() {
        if (!preferredSlots.empty() && !r.OneIn(5))
            return preferredSlots[r.Below(static_cast<uint32_t>(preferredSlots.size()))];
        return static_cast<int>(r.Below(SlotCount));
    };
    if (r.OneIn(40)) {
        RandomRecord(bytes, pickSlot(), r, log);
        return;
    }
    // Half the rounds change one field, so that one fault meets a record that is valid
    // otherwise; the others change up to six.
    const uint32_t changes = r.OneIn(2) ? 1 : 2 + r.Below(5);
    for (uint32_t i = 0; i < changes; ++i) MutateField(bytes, pickSlot(), r, log);
}
