/*
 * Converts between the record table and one fixed-size byte image, and moves that image to and
 * from disk. Both conversions walk ProjectFileOrder, so that table alone decides where a record
 * lies in the image. Reading collects a full image before it hands it to the loader; writing
 * builds the image before it opens a file. Disk failures come back as a result with a message that
 * ends in the path.
 */
#include "projectfile.h"
#include <cstring>
#include <fstream>
#include <system_error>
#include "gbktext.h"

namespace fs = std::filesystem;

namespace {

ProjectFileResult Success() { return ProjectFileResult{true, std::string()}; }
ProjectFileResult Failure(const std::string& text, const fs::path& path) {
    return ProjectFileResult{false, text + gbk::FromUtf8(path.u8string())};
}

}  // namespace

std::string ProjectFileBytes(const DataPackage& records) {
    std::string bytes(ProjectFileSize, '\0');
    for (const ProjectFileGroup& g : ProjectFileOrder) {
        for (int i = 0; i < g.Count; ++i) {
            // Raw copy, so the file holds the records exactly as they lie in memory. Flange 2, for
            // example, takes 2468 bytes from 33190 + 2 * 2468 = 38126.
            std::memcpy(&bytes[g.FileOffset + i * g.RecordSize], records.SlotRecord(g.FirstSlot + i), g.RecordSize);
        }
    }
    return bytes;
}

bool LoadProjectFileBytes(DataPackage& records, const char* data, std::size_t size) {
    if (!data || size < ProjectFileSize) return false;
    for (const ProjectFileGroup& g : ProjectFileOrder) {
        for (int i = 0; i < g.Count; ++i) {
            std::memcpy(records.SlotRecord(g.FirstSlot + i), data + g.FileOffset + i * g.RecordSize, g.RecordSize);
        }
    }
    return true;
}

ProjectFileResult ReadProjectFile(DataPackage& records, const fs::path& path) {
    std::error_code ec;
    // On POSIX systems a stream can open a directory and fail only when read, so directories are
    // turned away first.
    if (fs::is_directory(path, ec)) return Failure("不能打开项目文件：", path);
    std::ifstream in(path, std::ios::binary);
    if (!in) return Failure("不能打开项目文件：", path);
    // The whole file is read before any record is touched.
    std::string bytes(ProjectFileSize, '\0');
    // A short file sets the stream's fail state too, so the byte count decides below, and only the
    // bad state means a read error.
    in.read(&bytes[0], static_cast<std::streamsize>(ProjectFileSize));
    std::size_t got = static_cast<std::size_t>(in.gcount());
    if (got < ProjectFileSize) {
        if (in.bad()) return Failure("读项目文件出错：", path);
        return Failure("项目文件不完整（" + std::to_string(got) + " 字节，应为 " + std::to_string(ProjectFileSize) +
                           " 字节），未读入：",
                       path);
    }
    LoadProjectFileBytes(records, bytes.data(), bytes.size());
    return Success();
}

ProjectFileResult WriteProjectFile(const DataPackage& records, const fs::path& path) {
    const std::string bytes = ProjectFileBytes(records);
    fs::path temp = path;
    temp += ".tmp";
    std::error_code ec;
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return Failure("不能创建项目文件：", path);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Closing flushes the buffered bytes, so a full disk may show only here; the test must
        // follow it.
        out.close();
        if (!out) {
            fs::remove(temp, ec);
            return Failure("写项目文件出错：", path);
        }
    }
    fs::rename(temp, path, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(temp, ignored);
        return Failure("不能创建项目文件：", path);
    }
    return Success();
}

std::string ProjectExtensionRule(const std::string& name) {
    // The last three characters: three bytes that do not begin inside a two-byte GBK character.
    const std::size_t n = name.size();
    // The dot is not tested and case is kept: "ab.VDZ" and "abvdz" stay as they are, "ab.txt"
    // becomes "ab.txt.vdz".
    if (n >= 3 && gbk::PrefixOnBoundary(name.data(), n, n - 3) == n - 3) {
        std::string last = name.substr(n - 3);
        for (char& c : last) {
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        }
        if (last == "vdz") return name;
    }
    return name + ".vdz";
}
