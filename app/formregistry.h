#pragma once
// The input forms the program can open. A form is a QWidget that is also an InputForm; its
// factory creates it for the main window's records. Adding a form is one line in
// formregistry.cpp.
#include <functional>
#include <map>
#include "inputform.h"

class QWidget;
class MainLogic;

using InputFormFactory = std::function<QWidget*(MainLogic& logic)>;

const std::map<FormKind, InputFormFactory>& InputFormFactories();
