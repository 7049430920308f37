#pragma once
// Every field of every record kind, with its place, type and element count: the map by which
// the robustness rounds pick and spoil single fields, and name the fields an entry wrote.
#include <cstddef>
#include <string>
#include <vector>

enum class FieldKind { Float, Int, Flag, Text };

struct RecordField {
    std::string Name;
    std::size_t Offset;       // within the record
    FieldKind Kind;
    std::size_t ElementSize;  // 4 for numbers, 1 for flags, the text size for texts
    int Count;                // elements of an array field, 1 otherwise
    std::size_t Size() const { return ElementSize * static_cast<std::size_t>(Count); }
};

// The record kinds in slot order of the record table.
enum class RecordKind { General, Cylinder, Head, Nozzle, Flange, TubeSheet };
constexpr int RecordKindCount = 6;

const char* RecordKindName(RecordKind kind);
// The kind of the record in slot 0..73, and the slot's index within its group.
RecordKind KindOfSlot(int slot);
int IndexInGroup(int slot);
// The fields of a kind in offset order; together they cover every byte of the record once.
const std::vector<RecordField>& FieldsOfKind(RecordKind kind);
// The field that holds byte offset of a record of the kind, nullptr when none does.
const RecordField* FieldAt(RecordKind kind, std::size_t offset);
// "Cylinder[0].MaterialStandard", "Head[3].ConeSegmentMaterialName[2]": the byte's field.
std::string FieldText(int slot, std::size_t offset);
