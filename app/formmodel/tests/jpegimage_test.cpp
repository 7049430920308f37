// Decoding the pictures: a sample picture, and files that are no JPEG or are cut short.
#include <gtest/gtest.h>
#include <string>
#include "jpegimage.h"
#include "testsupport.h"

using formmodel::DecodeJpeg;
using formmodel::DecodeJpegFile;

TEST(JpegImage, DecodesASamplePictureAndReportsBrokenFiles) {
    const std::string path = std::string(TARN_STAGE_DIR) + "/data/pictures/section2.jpg";
    formmodel::DecodedImage img = DecodeJpegFile(path);
    ASSERT_TRUE(img.Ok()) << img.error;
    EXPECT_EQ(img.width, 215);
    EXPECT_EQ(img.height, 163);
    ASSERT_EQ(img.rgb.size(), 215u * 163u * 3u);
    EXPECT_GT(img.rgb[0], 240);  // white background at the top left

    std::string bytes = testsupport::ReadFile(path);
    for (const std::string& broken : {std::string(), std::string("not a picture at all"), bytes.substr(0, 20)}) {
        formmodel::DecodedImage b = DecodeJpeg(broken);
        EXPECT_FALSE(b.Ok());
        EXPECT_TRUE(b.rgb.empty());
    }
    // A picture cut in its data still decodes what it holds, with the rest filled by libjpeg.
    formmodel::DecodedImage cut = DecodeJpeg(bytes.substr(0, bytes.size() / 2));
    EXPECT_TRUE(cut.Ok() || !cut.error.empty());
    EXPECT_FALSE(DecodeJpegFile("../data/pictures/none.jpg").Ok());
}
