#pragma once
#include <exception>
#include <string>
#include "coreexport.h"

// The one exception through which a calculation stops; the message is GBK text.
class CORE_API GeneralException : public std::exception {
public:
    explicit GeneralException(const std::string& message);
    ~GeneralException() override;
    const char* what() const noexcept override;
    const std::string& Message() const { return message_; }

private:
    std::string message_;
};
