#pragma once
// The one place where GBK bytes of records and files become Qt text and back.
#include <QString>
#include <string>
#include "gbktext.h"

inline QString FromGbk(const std::string& gbkText) { return QString::fromStdString(gbk::ToUtf8(gbkText)); }
inline std::string ToGbk(const QString& text) { return gbk::FromUtf8(text.toStdString()); }
