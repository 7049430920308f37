#pragma once
// Seeded spoiling of a project file's records: single fields set to hostile values (not finite,
// huge, denormal, negative; integers at and past the bounds of their tables; texts without a
// terminating zero, "$$$", empty, the longest GBK text), and now and then random bytes over a
// whole record.
#include <cstdint>
#include <string>
#include <vector>

// A small generator whose sequence is the same on every platform.
class RoundRandom {
public:
    explicit RoundRandom(uint64_t seed) : state_(seed) {}
    uint64_t Next();
    uint32_t Below(uint32_t n);  // 0..n-1; 0 when n is 0
    bool OneIn(uint32_t n) { return Below(n) == 0; }

private:
    uint64_t state_;
};

// The seed of one round, from the run's seed and the round's number.
uint64_t RoundSeed(uint64_t runSeed, uint64_t round);

// Spoils the records in the project-file bytes (ProjectFileSize of them). Most changes go to
// the records in preferredSlots (the vessel's), the others to any slot. Each change is described
// in log as "Cylinder[0].MaterialStandard = 2147483647".
void MutateProjectBytes(std::string& bytes, uint64_t roundSeed, const std::vector<int>& preferredSlots,
                        std::vector<std::string>& log);
