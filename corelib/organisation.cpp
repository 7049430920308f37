/*
 * Each name is one line of the data file, fetched through filecache at every call; the index check
 * covers a short file.
 */
#include "organisation.h"
#include <vector>
#include "filecache.h"
#include "gbktext.h"
#include "filehelpers.h"

namespace {
std::string Line(size_t i) {
    const auto text = filecache::Lines("../data/organisation.txt");
    return i < text->Lines.size() ? gbk::OneLine(text->Lines[i]) : std::string();
}
}  // namespace

std::string OrganisationName() { return Line(0); }
std::string OrganisationNameEnglish() { return Line(1); }
