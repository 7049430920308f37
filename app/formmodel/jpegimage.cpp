/*
 * Turns the bytes of a JPEG picture into RGB rows with libjpeg. DecodeJpegFile reads a file and
 * hands its bytes to DecodeJpeg, which runs Decode and turns a false result into an error text. A
 * fatal libjpeg error reaches Decode by a long jump, so one error manager carries both the jump
 * target and the message.
 */
#include "jpegimage.h"
#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>
#include "installpath.h"

namespace formmodel {

namespace {

constexpr long MaxPixels = 64L * 1024 * 1024;  // pictures larger than this are refused

// libjpeg's default error handler ends the process; this one jumps back to the decoder.
struct ErrorManager {
    // Must stay the first member: libjpeg knows only this base, and OnError casts its address back
    // to the whole ErrorManager.
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void OnError(j_common_ptr info) {
    ErrorManager* err = reinterpret_cast<ErrorManager*>(info->err);
    (*info->err->format_message)(info, err->message);
    // libjpeg does not expect error_exit to return, so control has to leave it by the jump.
    std::longjmp(err->jump, 1);
}

void OnMessage(j_common_ptr, int) {}  // warnings are not shown

// The decoding itself; no C++ object with a destructor lives between setjmp and longjmp.
bool Decode(const unsigned char* data, unsigned long size, DecodedImage& out, ErrorManager& err) {
    jpeg_decompress_struct info;
    info.err = jpeg_std_error(&err.base);
    err.base.error_exit = OnError;
    err.base.emit_message = OnMessage;
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, size);
    jpeg_read_header(&info, TRUE);
    // Set after the header is read, which fills in the defaults, and before decompression starts,
    // which fixes the output format.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    // The output size is known once decompression has started. A picture of 8192 x 8192 is exactly
    // the limit of 67108864 pixels and still passes.
    if (info.output_components != 3 || static_cast<long>(info.output_width) * info.output_height > MaxPixels) {
        std::snprintf(err.message, sizeof err.message, "unsupported picture %ux%u", info.output_width,
                      info.output_height);
        jpeg_destroy_decompress(&info);
        return false;
    }
    out.width = static_cast<int>(info.output_width);
    out.height = static_cast<int>(info.output_height);
    out.rgb.resize(static_cast<std::size_t>(out.width) * out.height * 3);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = out.rgb.data() + static_cast<std::size_t>(info.output_scanline) * out.width * 3;
        if (jpeg_read_scanlines(&info, &row, 1) != 1) break;
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

}  // namespace

DecodedImage DecodeJpeg(const std::string& bytes) {
    DecodedImage out;
    if (bytes.empty()) {
        out.error = "empty picture file";
        return out;
    }
    ErrorManager err;
    err.message[0] = '\0';
    if (!Decode(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), out, err)) {
        // Drops the size and rows a failed decoding may have left, so a picture with an error has
        // no pixels.
        out = DecodedImage();
        out.error = err.message[0] ? err.message : "picture could not be decoded";
    }
    return out;
}

DecodedImage DecodeJpegFile(const std::string& path) {
    std::string bytes;
    if (!installpath::ReadFileBytes(path, bytes)) {
        DecodedImage out;
        out.error = "picture file not found: " + path;
        return out;
    }
    return DecodeJpeg(bytes);
}

}  // namespace formmodel
