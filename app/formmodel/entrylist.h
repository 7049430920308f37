#pragma once
// The list of entries of the list forms (cylinders, heads, ...): one row per used slot with the
// entry's name and its property text, a row for a free first slot, renaming the selected row and
// finding the first free slot. A row's position is its slot: used slots are packed at the front.
#include <cstdint>
#include <string>
#include <vector>
#include "formmodel.h"
#include "datapackage.h"
#include "gbktext.h"
#include "recordcommon.h"

namespace formmodel {

// The property text of a property 1..3 among three texts; "" for any other value.
std::string PropertyTextOf(const char* const (&texts)[3], int32_t property);
// A row: the name and, when the text is not empty, the property text.
ListItem EntryRow(const std::string& name, const std::string& property);
// The selected row takes the text as its name; an empty text or the free-slot mark changes nothing.
void RenameSelectedRow(Control& list, const std::string& text);

// Asks before "删除" removes an entry with all its data: "确定删除" + kind + "“" + name + "”？"
// (OK and Cancel), after a line that names the parts referring to the entry, if any (see
// DeleteQuestion); true when the user answers OK.
bool ConfirmDelete(const std::string& kind, const std::string& name,
                   const std::vector<DependentPart>& dependents = {});

// The text of that question. A part is named by its kind word and name ("接管N1"), by its name
// alone when that holds the kind word already ("封头1", "上封头").
std::string DeleteQuestion(const std::string& kind, const std::string& name,
                           const std::vector<DependentPart>& dependents);

// The first slot named "$$$" among the capacity slots, -1 when all are used.
template <class R>
int FirstFreeSlot(R* const* table, int capacity) {
    for (int i = 0; i < capacity; ++i)
        if (IsEmptySlotName(table[i]->Name)) return i;
    return -1;
}

// The name of a new entry: stem + the smallest number from 1 that no used slot bears, so that a
// project read from a file, or thinned by deletes, never gets one name twice.
template <class R>
std::string FirstFreeDefaultName(const std::string& stem, R* const* table, int capacity) {
    // capacity slots bear at most capacity names: one of 1 .. capacity + 1 is free.
    int k = 1;
    for (; k <= capacity; ++k) {
        const std::string name = stem + std::to_string(k);
        bool used = false;
        for (int i = 0; i < capacity && !used; ++i)
            used = !IsEmptySlotName(table[i]->Name) && gbk::GetField(table[i]->Name) == name;
        if (!used) break;
    }
    return stem + std::to_string(k);
}

// Rebuilds the list: a row firstName for a free slot 0 (with slot 0's property text), a row per
// used slot, the single row firstName when there are none; then the row current is selected
// (the first when current lies past the rows). Returns the selected row.
template <class R>
int RebuildEntryList(Control& list, R* const* table, int capacity, const std::string& firstName,
                     const char* const (&propertyTexts)[3], int current) {
    list.ClearListItems();
    if (IsEmptySlotName(table[0]->Name))
        list.AddListItem(EntryRow(firstName, PropertyTextOf(propertyTexts, table[0]->Property)));
    for (int i = 0; i < capacity && !IsEmptySlotName(table[i]->Name); ++i) {
        list.AddListItem(EntryRow(gbk::GetField(table[i]->Name), PropertyTextOf(propertyTexts, table[i]->Property)));
    }
    if (list.ListItems().empty()) list.AddListItem({firstName, {}});
    if (current < 0 || current >= static_cast<int>(list.ListItems().size())) current = 0;
    list.SetSelected(current);
    return current;
}

}  // namespace formmodel
