#pragma once
// JPEG pictures of the installation decoded with libjpeg into 8-bit RGB rows. A file that is not
// a JPEG, or is cut short, gives an error text instead of ending the process.
#include <string>
#include <vector>

namespace formmodel {

struct DecodedImage {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;  // width * 3 bytes a row, top row first
    std::string error;               // empty when decoded
    bool Ok() const { return error.empty(); }
};

DecodedImage DecodeJpeg(const std::string& bytes);
DecodedImage DecodeJpegFile(const std::string& path);

}  // namespace formmodel
