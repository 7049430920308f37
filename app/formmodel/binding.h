#pragma once
// Page bindings: a table of (control, record field, load/store code) rows that one generic load
// and one generic store walk. Fields are named by record and byte offset, so one table can bind
// several packed records of a page.
#include <cstddef>
#include <cstdint>
#include <string>
#include "formmodel.h"

namespace formmodel {

enum class FieldType { Float, Int, Flag, Text };

struct Field {
    int record;          // index into the records array the caller passes
    std::size_t offset;  // byte offset in that record
    FieldType type;
    std::size_t size;    // bytes of a text field
};

// How a row is stored and shown.
enum class Code {
    NumberPositive,    // number; shown only when > 0
    NumberNonZero,     // number; shown only when != 0
    NumberAlways,      // number; always shown
    NumberNonNegative, // number; shown when >= 0
    NumberGeneral,     // number; shown when > 0 as "%.15g" of the single value taken as a double
    NumberExponent,    // number; shown when > 0 in exponent form (1.234E-05)
    IntegerPositive,   // leading integer (also into a float field); shown when > 0
    IntegerAlways,     // leading integer; always shown as integer text
    ItemPlusOne,       // radio group: chosen item + 1, 0 without a choice; shown as item value - 1
    ItemItself,        // radio group: chosen item (0, 1; -1 without a choice); shown as item = value
    PlateOrForging,    // radio group "板材"/"锻件": item 0 -> 1, item 1 -> 3, no choice leaves the field
    Checked,           // check box: 1 when checked, else 0
    Text,              // edit or combo box text, cut to the field's size - 1 bytes
};

struct Binding {
    const char* control;
    Field field;
    Code code;
};

// Field descriptors for packed records.
#define FORM_FLOAT(rec, Type, member) ::formmodel::Field{rec, offsetof(Type, member), ::formmodel::FieldType::Float, 4}
#define FORM_INT(rec, Type, member) ::formmodel::Field{rec, offsetof(Type, member), ::formmodel::FieldType::Int, 4}
#define FORM_FLAG(rec, Type, member) ::formmodel::Field{rec, offsetof(Type, member), ::formmodel::FieldType::Flag, 1}
#define FORM_TEXT(rec, Type, member) \
    ::formmodel::Field{rec, offsetof(Type, member), ::formmodel::FieldType::Text, sizeof(Type::member)}

// The number texts of the forms: "the usual text-to-number way" and the four-decimal display.
float ReadNumber(const std::string& text);
int32_t ReadInteger(const std::string& text);
std::string ShowNumber(double value);
std::string ShowExponent(double value);  // 4 significant digits, exponent of at least two digits

// Shows a stored number in an edit that shows it only while shown holds. Otherwise the edit keeps
// its text when storing that text writes the value again (stored: what it would write), so that
// paging through a form never changes an entered value; else a value other than 0 is shown all
// the same (a typed -5 stays -5), and 0 or a value that is no number empties the edit.
void ShowNumberWhen(Control& edit, double value, bool shown, const std::string& shownText, double stored);
// The usual case of a float field shown when greater than 0.
void ShowPositive(Control& edit, float value);
void ShowPositiveExponent(Control& edit, float value);

// The item a code stored in a record selects, code - offset; -1, no item, for a code that names
// no item index at all (INT_MIN, not a number). Controls refuse indices beyond their items.
int ItemOfCode(double code, int offset);

// A row whose record is missing (nullptr in records) is skipped both ways: its control keeps what
// it shows and nothing is written.
// Fills the rows' controls from the records, in table order; setting a choice runs its rule.
void LoadRows(Form& form, const Binding* rows, std::size_t count, void* const* records);
// Writes the rows' controls into the records, in table order.
void StoreRows(const Form& form, const Binding* rows, std::size_t count, void* const* records);

template <std::size_t N>
void LoadRows(Form& form, const Binding (&rows)[N], void* const* records) { LoadRows(form, rows, N, records); }
template <std::size_t N>
void StoreRows(const Form& form, const Binding (&rows)[N], void* const* records) { StoreRows(form, rows, N, records); }

}  // namespace formmodel
