#pragma once
// The robustness rounds: each spoils the valid vessel's project file with its own seed, then
// reads it through the project-file reader and calls every entry of the table, and walks every
// form model, each in a child process with a time limit. Rounds run in parallel worker
// processes, each in an installation tree of its own.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>
#include "robustrows.h"

struct RoundOptions {
    uint64_t Seed = 20260101;
    int FirstRound = 0;
    int Rounds = 300;
    int Jobs = 8;
    double TimeLimit = 30;                  // seconds for one entry or one form walk
    std::filesystem::path DataFolder;       // copied into every worker's installation
    std::filesystem::path WorkFolder;       // the workers' installations
    std::filesystem::path KeepFolder;       // project files of failing rounds are kept here
    bool Mutate = true;                     // false: every round runs the valid vessel as it is
};

// Seed, count and jobs from TARN_ROBUST_SEED, TARN_ROBUST_ROUNDS, TARN_ROBUST_ROUND (one round
// only) and TARN_ROBUST_JOBS, over the given defaults.
RoundOptions OptionsFromEnvironment(RoundOptions defaults);

// One failure: the round, its seed, the row and what happened, with the mutations and the path
// of the kept project file, ready to print.
struct RoundFailure {
    int Round = 0;
    uint64_t RoundSeed = 0;
    std::string Text;
};

// Runs the rounds, round n from valid vessel n mod their count. Failures are returned in round
// order.
std::vector<RoundFailure> RunRounds(const std::vector<ValidVessel>& vessels, const std::vector<EntryRow>& entries,
                                    const std::vector<FormWalkRow>& forms, const RoundOptions& options);
