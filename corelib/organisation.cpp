#include "organisation.h"
#include <vector>
#include "gbktext.h"
#include "filehelpers.h"

namespace {
std::string Line(size_t i) {
    std::vector<std::string> lines;
    ReadTextLines("../data/organisation.txt", lines);
    return i < lines.size() ? gbk::OneLine(lines[i]) : std::string();
}
}  // namespace

std::string OrganisationName() { return Line(0); }
std::string OrganisationNameEnglish() { return Line(1); }
