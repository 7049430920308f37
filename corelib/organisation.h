#pragma once
#include <string>
#include "coreexport.h"

// The organisation line of every data sheet and cover page: a setting of the installation, kept in
// ../data/organisation.txt (GBK): the first line is the Chinese name, the second the English one.
// Missing lines give empty names.
CORE_API std::string OrganisationName();
CORE_API std::string OrganisationNameEnglish();
