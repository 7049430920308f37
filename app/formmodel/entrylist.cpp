/*
 * Turns entries into list rows, words the question asked before an entry is deleted and renames
 * the selected row. ConfirmDelete gets its text from DeleteQuestion, which lists the parts using
 * the entry and drops a kind word that a part's name already holds.
 */
#include "entrylist.h"
#include "platform.h"

namespace formmodel {

std::string PropertyTextOf(const char* const (&texts)[3], int32_t property) {
    return property >= 1 && property <= 3 ? texts[property - 1] : std::string();
}

ListItem EntryRow(const std::string& name, const std::string& property) {
    ListItem item{name, {}};
    if (!property.empty()) item.subItems.push_back(property);
    return item;
}

namespace {

// Does the GBK text hold the word, starting on a character boundary?
bool HoldsWord(const std::string& text, const std::string& word) {
    // An empty word is held by any text.
    if (word.empty()) return true;
    for (std::size_t i = 0; i + word.size() <= text.size();) {
        if (text.compare(i, word.size(), word) == 0) return true;
        // A GBK character may be two bytes long, so the step skips both; otherwise a match could
        // start on a second byte.
        i += gbk::IsLeadByte(static_cast<unsigned char>(text[i])) ? 2 : 1;
    }
    return false;
}

}  // namespace

std::string DeleteQuestion(const std::string& kind, const std::string& name,
                           const std::vector<DependentPart>& dependents) {
    const std::string shown = kind + "“" + gbk::OneLine(name) + "”";
    std::string text;
    if (!dependents.empty()) {
        for (std::size_t i = 0; i < dependents.size(); ++i) {
            const std::string part = gbk::OneLine(dependents[i].name);
            // Kind 接管 with name N1 gives 接管N1, while kind 封头 with name 封头1 stays 封头1; from the
            // second part on, "、" comes first.
            text += (i > 0 ? "、" : "") + (HoldsWord(part, dependents[i].kind) ? part : dependents[i].kind + part);
        }
        text += " 使用" + shown + "，删除后这些部件须重新选择" + kind + "。\n";
    }
    return text + "确定删除" + shown + "？";
}

bool ConfirmDelete(const std::string& kind, const std::string& name, const std::vector<DependentPart>& dependents) {
    return platform::ShowMessage("确认", DeleteQuestion(kind, name, dependents), platform::Icon::Question,
                                 platform::Buttons::OkCancel) == platform::Answer::Ok;
}

void RenameSelectedRow(Control& list, const std::string& text) {
    if (text.empty() || text == EmptySlotName) return;
    int selected = list.Selected();
    // Covers both no selection and a selection past the last row.
    if (selected < 0 || selected >= static_cast<int>(list.ListItems().size())) return;
    // Works on a copy of the row, so the property text is kept and only the caption changes.
    ListItem item = list.ListItems()[selected];
    item.caption = text;
    list.SetListItem(selected, item);
}

}  // namespace formmodel
