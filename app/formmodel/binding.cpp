#include "binding.h"
#include <algorithm>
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

unsigned char* At(void* const* records, const Field& f) {
    return static_cast<unsigned char*>(records[f.record]) + f.offset;
}

float GetFloat(void* const* r, const Field& f) {
    float v;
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

// The field as a number, whatever its type.
double Number(void* const* r, const Field& f) {
    switch (f.type) {
    case FieldType::Float: return GetFloat(r, f);
    case FieldType::Int: return GetInt(r, f);
    case FieldType::Flag: return *At(r, f);
    case FieldType::Text: return 0;
    }
    return 0;
}

void PutNumber(void* const* r, const Field& f, double v) {
    switch (f.type) {
    case FieldType::Float: PutFloat(r, f, static_cast<float>(v)); break;
    case FieldType::Int: PutInt(r, f, static_cast<int32_t>(v)); break;
    case FieldType::Flag: *At(r, f) = v != 0 ? 1 : 0; break;
    case FieldType::Text: break;
    }
}

}  // namespace

void LoadRows(Form& form, const Binding* rows, std::size_t count, void* const* records) {
    for (std::size_t i = 0; i < count; ++i) {
        const Binding& b = rows[i];
        if (!records[b.field.record]) continue;
        Control& c = form[b.control];
        const Field& f = b.field;
        switch (b.code) {
        case Code::NumberPositive:
        case Code::IntegerPositive: {
            double v = Number(records, f);
            c.SetText(v > 0 ? ShowNumber(v) : std::string());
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
            c.SetText(v >= 0 ? ShowNumber(v) : std::string());
            break;
        }
        case Code::NumberGeneral: {
            double v = Number(records, f);
            c.SetText(v > 0 ? numtext::Format("%.15g", v) : std::string());
            break;
        }
        case Code::IntegerAlways: c.SetText(std::to_string(static_cast<long long>(Number(records, f)))); break;
        case Code::NumberExponent: {
            double v = Number(records, f);
            c.SetText(v > 0 ? ShowExponent(v) : std::string());
            break;
        }
        case Code::ItemPlusOne:  // 0 and below, from a record of any bytes, choose nothing
            c.SetItemIndex(static_cast<int>(std::max(Number(records, f), 0.0)) - 1);
            break;
        case Code::ItemItself: c.SetItemIndex(static_cast<int>(Number(records, f))); break;
        case Code::PlateOrForging: {
            int v = static_cast<int>(Number(records, f));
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
