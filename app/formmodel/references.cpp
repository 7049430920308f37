/*
 * Decides which name and slot index a record writes when it refers to a cylinder or flange, which
 * shell name a nozzle keeps, and which names a list offers. ReferenceToStore tries the picked
 * slot, then a search by name, then the reference already held; StoreListReference puts the
 * resulting name into the packed field and hands the index back. The package is only read here.
 */
#include "references.h"
#include "gbktext.h"

namespace formmodel {

namespace {

int32_t Find(const DataPackage& p, ReferenceKind kind, const std::string& name) {
    return kind == ReferenceKind::Cylinder ? p.FindCylinderByName(name) : p.FindFlangeByName(name);
}

// The index when name and index name a used record of the kind, else -1.
int32_t Matching(const DataPackage& p, ReferenceKind kind, const std::string& name, int32_t index) {
    // Cutting the name to field size and reading it back shows whether it fits. Without the
    // comparison, a long text could match a record that bears only its first part.
    char field[RecordTextSize];
    gbk::SetField(field, name);
    if (gbk::GetField(field) != name) return -1;  // longer than a field holds: names no record
    return kind == ReferenceKind::Cylinder ? p.MatchingCylinderIndex(field, index)
                                           : p.MatchingFlangeIndex(field, index);
}

}  // namespace

StoredReference ReferenceToStore(const DataPackage& package, ReferenceKind kind, const std::string& text,
                                 int32_t holder, const StoredReference& before, int32_t emptyIndex) {
    if (text.empty()) return {std::string(), emptyIndex};
    // The holder goes first because names may repeat: if slots 1 and 2 share a name and the user
    // picked 2, a search by name alone would give 1.
    if (Matching(package, kind, text, holder) >= 0) return {text, holder};
    int32_t k = Find(package, kind, text);
    if (k >= 0) return {text, k};
    if (Matching(package, kind, before.name, before.index) >= 0) return before;
    return {text, -1};
}

std::string ShellNameToStore(const DataPackage& package, int32_t location, const std::string& text,
                             const std::string& before) {
    // A location other than 1 or 2 finds nothing, so the text is stored as it is.
    auto found = [&](const std::string& name) {
        if (location == 1) return package.FindCylinderByName(name) >= 0;
        if (location == 2) return package.FindHeadByName(name) >= 0;
        return false;
    };
    return !text.empty() && !found(text) && found(before) ? before : text;
}

std::vector<std::string> CylinderNamesOfProperty(const DataPackage& package, int32_t property,
                                                 const std::string& except) {
    std::vector<std::string> names;
    for (int32_t i = 0, used = package.UsedCylinderCount(); i < used; ++i) {
        const ::Cylinder& c = *package.Cylinder[i];
        std::string name = gbk::GetField(c.Name);
        // except drops every cylinder bearing that name, not just one slot.
        if (c.Property == property && (except.empty() || name != except)) names.push_back(name);
    }
    return names;
}

std::vector<std::string> FlangeNamesOfProperty(const DataPackage& package, int32_t property) {
    std::vector<std::string> names;
    for (int32_t i = 0, used = package.UsedFlangeCount(); i < used; ++i)
        if (package.Flange[i]->Property == property) names.push_back(gbk::GetField(package.Flange[i]->Name));
    return names;
}

void OfferNames(Control& box, const std::vector<std::string>& names) {
    // Copied before SetItems, so the text is put back whatever replacing the items does to it.
    const std::string text = box.Text();
    box.SetItems(names);
    box.SetText(text);
}

StoredReference ReferenceOf(const char (&name)[RecordTextSize], int32_t index) { return {gbk::GetField(name), index}; }

int32_t StoreListReference(const DataPackage& package, ReferenceKind kind, const std::string& text, int32_t holder,
                           const StoredReference& before, int32_t emptyIndex, char (&name)[RecordTextSize]) {
    StoredReference r = ReferenceToStore(package, kind, text, holder, before, emptyIndex);
    gbk::SetField(name, r.name);
    return r.index;
}

}  // namespace formmodel
