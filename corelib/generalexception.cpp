/*
 * Stores its own copy of the message and lends it out through what().
 */
#include "generalexception.h"

GeneralException::GeneralException(const std::string& message) : message_(message) {}
GeneralException::~GeneralException() = default;
const char* GeneralException::what() const noexcept { return message_.c_str(); }
