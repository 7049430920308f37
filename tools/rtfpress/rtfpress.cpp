/*
 * Hands the documents named in a list file to the desktop and turns the outcome into an exit code.
 * Arguments and list are checked first; then each entry is resolved to a path, and those that
 * exist are collected and opened in one call. A missing document is reported without holding up
 * the others.
 */
#include "rtfpress.h"
#include <filesystem>
#include "installpath.h"
#include "numtext.h"
#include "platform.h"
#include "filehelpers.h"

namespace fs = std::filesystem;

std::string DocumentPath(const std::string& listPath, const std::string& entry) {
    fs::path p(entry);
    if (p.is_absolute()) return p.lexically_normal().string();
    fs::path list = fs::absolute(fs::path(listPath));
    // For /app/dot/print1.ctr the two parent steps give /app, so ../tem/doc1.rtf becomes
    // /app/BIN/../tem/doc1.rtf and then /app/tem/doc1.rtf.
    return (list.parent_path().parent_path() / "BIN" / p).lexically_normal().string();
}

int RunRtfPress(const std::vector<std::string>& args, std::ostream& unopened) {
    if (args.size() != 2) {
        platform::ShowMessage("rtfpress", "用法: rtfpress <文档列表文件> <转换代码>", platform::Icon::Error);
        return 2;
    }
    const std::string& list = args[0];
    // 11 formal Chinese, 12 English, 13 concise Chinese report; every code opens the documents
    int code = numtext::ParseLeadingInt(args[1].c_str());
    if (code < 11 || code > 13) {
        platform::ShowMessage("rtfpress", "转换代码 " + args[1] + " 不合理 (11, 12 或 13)。", platform::Icon::Error);
        return 2;
    }
    std::vector<std::string> lines;
    if (!ReadTextLines(list, lines)) {
        platform::ShowMessage("rtfpress", "没有找到计算书文档列表文件: " + list, platform::Icon::Error);
        return 1;
    }
    int result = 0;
    int count = 0;
    std::vector<std::string> docs;
    for (const std::string& line : lines) {
        if (line.empty()) continue;
        ++count;
        std::string doc = installpath::Resolve(DocumentPath(list, line));
        if (!installpath::Exists(doc)) {
            platform::ShowMessage("rtfpress", "没有找到计算书文档: " + doc, platform::Icon::Error);
            result = 1;
            continue;
        }
        docs.push_back(doc);
    }
    if (count == 0) {
        platform::ShowMessage("rtfpress", "计算书文档列表文件中没有文档: " + list, platform::Icon::Error);
        result = 1;
    }
    // all openers at once: each is given the same short time to fail
    std::vector<bool> opened = platform::OpenDocuments(docs);
    for (size_t i = 0; i < docs.size(); ++i) {
        // A document without an entry in the result counts as not opened.
        if (i < opened.size() && opened[i]) continue;
        platform::ShowMessage("rtfpress", "计算书文档不能打开: " + docs[i], platform::Icon::Error);
        unopened << docs[i] << "\n";
        // Replaces an earlier 1: if one document is missing and another cannot be opened, the exit
        // code is 3.
        result = 3;
    }
    unopened.flush();
    return result;
}
