/*
 * Moves values between form controls and raw record bytes. LoadRows and StoreRows walk the same
 * table of rows; a field's address is the record pointer plus its byte offset, and the row's code
 * picks the conversion in each direction. Numbers pass through Number and PutNumber as double,
 * whatever the field's type. On loading, Restored works out what the present text would write, so
 * ShowNumberWhen can tell whether to leave that text alone.
 */
#include "binding.h"
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include "gbktext.h"
#include "numtext.h"

namespace formmodel {

float ReadNumber(const std::string& text) {
    // "nan", "inf" and numbers beyond the float range are no numbers here.
    float v = static_cast<float>(numtext::ParseLeading(text));
    return std::isfinite(v) ? v : 0.0f;
}

int32_t ReadInteger(const std::string& text) { return numtext::ParseLeadingInt(text.c_str()); }

std::string ShowNumber(double value) { return numtext::ShowFour(value); }

std::string ShowExponent(double value) { return numtext::Format("%.3E", value); }

namespace {

// Callers must have checked that the record pointer is not null. The offset counts bytes, hence
// the cast.
unsigned char* At(void* const* records, const Field& f) {
    return static_cast<unsigned char*>(records[f.record]) + f.offset;
}

float GetFloat(void* const* r, const Field& f) {
    float v;
    // Records are packed, so the float may lie at an unaligned address; copying its bytes avoids
    // reading it through a float pointer.
    std::memcpy(&v, At(r, f), 4);
    return v;
}
int32_t GetInt(void* const* r, const Field& f) {
    int32_t v;
    std::memcpy(&v, At(r, f), 4);
    return v;
}
void PutFloat(void* const* r, const Field& f, float v) { std::memcpy(At(r, f), &v, 4); }
void PutInt(void* const* r, const Field& f, int32_t v) { std::memcpy(At(r, f), &v, 4); }

// A number as a 32-bit integer field takes it: its integer part, held within the int32 range.
int32_t ToInt32(double v) {
    // The negated comparisons also catch NaN, which becomes 0. The limits are tested before the
    // cast, whose result is undefined out of range: 3e9 gives INT32_MAX, 2.9 gives 2 and -2.9
    // gives -2.
    if (!(v > static_cast<double>(INT32_MIN))) return v != v ? 0 : INT32_MIN;
    if (!(v < static_cast<double>(INT32_MAX))) return INT32_MAX;
    return static_cast<int32_t>(v);
}

// The field as a number, whatever its type.
double Number(void* const* r, const Field& f) {
    switch (f.type) {
    case FieldType::Float: return GetFloat(r, f);
    case FieldType::Int: return GetInt(r, f);
    case FieldType::Flag: return *At(r, f);
    // A text field has no numeric value: reading gives 0, and PutNumber leaves the field
    // untouched.
    case FieldType::Text: return 0;
    }
    return 0;
}

void PutNumber(void* const* r, const Field& f, double v) {
    switch (f.type) {
    case FieldType::Float: PutFloat(r, f, static_cast<float>(v)); break;
    case FieldType::Int: PutInt(r, f, ToInt32(v)); break;
    case FieldType::Flag: *At(r, f) = v != 0 ? 1 : 0; break;
    case FieldType::Text: break;
    }
}

// What storing a number text writes into the field, read back as a number.
double Restored(const Field& f, double parsed) {
    switch (f.type) {
    case FieldType::Float: return static_cast<float>(parsed);
    // An integer field keeps -2 of a typed -2.7, so the comparison in ShowNumberWhen must use -2
    // as well to leave that text standing.
    case FieldType::Int: return ToInt32(parsed);
    case FieldType::Flag: return parsed != 0 ? 1 : 0;
    case FieldType::Text: return 0;
    }
    return 0;
}

}  // namespace

void ShowNumberWhen(Control& edit, double value, bool shown, const std::string& shownText, double stored) {
    if (!std::isfinite(value)) {
        edit.SetText(std::string());
        return;
    }
    if (shown) {
        edit.SetText(shownText);
        return;
    }
    if (stored == value) return;  // the text stores this value again: it stays as typed
    // Reached when the text would write something else: a stored -5 replaces an old 12, and a
    // stored 0 empties the edit.
    edit.SetText(value != 0 ? ShowNumber(value) : std::string());
}

void ShowPositive(Control& edit, float value) {
    ShowNumberWhen(edit, value, value > 0, ShowNumber(value), ReadNumber(edit.Text()));
}

void ShowPositiveExponent(Control& edit, float value) {
    ShowNumberWhen(edit, value, value > 0, ShowExponent(value), ReadNumber(edit.Text()));
}

int ItemOfCode(double code, int offset) {
    // With offset 1, code 3 gives item 2 and code 0 gives -1. NaN fails both comparisons below and
    // gives -1 too.
    const double index = code - offset;
    return index >= -1 && index <= INT_MAX ? static_cast<int>(index) : -1;
}

void LoadRows(Form& form, const Binding* rows, std::size_t count, void* const* records) {
    for (std::size_t i = 0; i < count; ++i) {
        const Binding& b = rows[i];
        if (!records[b.field.record]) continue;
        Control& c = form[b.control];
        const Field& f = b.field;
        switch (b.code) {
        case Code::NumberPositive: {
            double v = Number(records, f);
            ShowNumberWhen(c, v, v > 0, ShowNumber(v), Restored(f, ReadNumber(c.Text())));
            break;
        }
        case Code::IntegerPositive: {
            double v = Number(records, f);
            // The present text is read as an integer because StoreRows reads it that way for this
            // code; the comparison would otherwise use a value that is never stored.
            ShowNumberWhen(c, v, v > 0, ShowNumber(v), Restored(f, ReadInteger(c.Text())));
            break;
        }
        case Code::NumberNonZero: {
            double v = Number(records, f);
            c.SetText(v != 0 ? ShowNumber(v) : std::string());
            break;
        }
        case Code::NumberAlways: c.SetText(ShowNumber(Number(records, f))); break;
        case Code::NumberNonNegative: {
            double v = Number(records, f);
            ShowNumberWhen(c, v, v >= 0, ShowNumber(v), Restored(f, ReadNumber(c.Text())));
            break;
        }
        case Code::NumberGeneral: {
            double v = Number(records, f);
            ShowNumberWhen(c, v, v > 0, numtext::Format("%.15g", v), Restored(f, ReadNumber(c.Text())));
            break;
        }
        case Code::IntegerAlways: c.SetText(std::to_string(ToInt32(Number(records, f)))); break;
        case Code::NumberExponent: {
            double v = Number(records, f);
            ShowNumberWhen(c, v, v > 0, ShowExponent(v), Restored(f, ReadNumber(c.Text())));
            break;
        }
        case Code::ItemPlusOne: c.SetItemIndex(ItemOfCode(Number(records, f), 1)); break;
        case Code::ItemItself: c.SetItemIndex(ItemOfCode(Number(records, f), 0)); break;
        case Code::PlateOrForging: {
            const double v = Number(records, f);
            // Any other stored value leaves the group's choice as it was.
            if (v == 1) c.SetItemIndex(0);
            else if (v == 3) c.SetItemIndex(1);
            break;
        }
        case Code::Checked: c.SetChecked(Number(records, f) != 0); break;
        case Code::Text:
            c.SetText(gbk::ReadField(reinterpret_cast<const char*>(At(records, f)), f.size));
            break;
        }
    }
}

void StoreRows(const Form& form, const Binding* rows, std::size_t count, void* const* records) {
    for (std::size_t i = 0; i < count; ++i) {
        const Binding& b = rows[i];
        if (!records[b.field.record]) continue;
        const Control& c = form[b.control];
        const Field& f = b.field;
        switch (b.code) {
        case Code::NumberPositive:
        case Code::NumberNonZero:
        case Code::NumberAlways:
        case Code::NumberNonNegative:
        case Code::NumberGeneral:
        case Code::NumberExponent: PutNumber(records, f, ReadNumber(c.Text())); break;
        case Code::IntegerPositive:
        case Code::IntegerAlways: PutNumber(records, f, ReadInteger(c.Text())); break;
        // No choice is item -1 and so stores 0, which LoadRows turns back into -1.
        case Code::ItemPlusOne: PutNumber(records, f, c.ItemIndex() + 1); break;
        case Code::ItemItself: PutNumber(records, f, c.ItemIndex()); break;
        case Code::PlateOrForging:
            if (c.ItemIndex() == 0) PutNumber(records, f, 1);
            else if (c.ItemIndex() == 1) PutNumber(records, f, 3);
            break;
        case Code::Checked: PutNumber(records, f, c.Checked() ? 1 : 0); break;
        case Code::Text:
            gbk::CopyToField(reinterpret_cast<char*>(At(records, f)), f.size, c.Text());
            break;
        }
    }
}

}  // namespace formmodel
