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

bool ConfirmDelete(const std::string& kind, const std::string& name) {
    return platform::ShowMessage("确认", "确定删除" + kind + "“" + name + "”？", platform::Icon::Question,
                                 platform::Buttons::OkCancel) == platform::Answer::Ok;
}

void RenameSelectedRow(Control& list, const std::string& text) {
    if (text.empty() || text == EmptySlotName) return;
    int selected = list.Selected();
    if (selected < 0 || selected >= static_cast<int>(list.ListItems().size())) return;
    ListItem item = list.ListItems()[selected];
    item.caption = text;
    list.SetListItem(selected, item);
}

}  // namespace formmodel
