// The material, ring-section type and size lists and the section property table.
#include <gtest/gtest.h>
#include <cstdint>
#include <cstring>
#include <string>
#include "formmodel.h"
#include "listhelpers.h"
#include "testsupport.h"

using formmodel::Control;
using formmodel::Form;
using formmodel::Kind;

namespace {

// One record of the user material library with only the two fields the lists read.
std::string UserRecord(const std::string& name, int16_t kind) {
    std::string r(580, '\0');
    std::memcpy(&r[2], name.data(), std::min<std::size_t>(name.size(), 19));
    std::memcpy(&r[22], &kind, 2);
    return r;
}

// optt.dat with 497 lines: line n (1-based) reads "S<n>".
std::string SizeFile() {
    std::string s;
    for (int n = 1; n <= 497; ++n) s += "S" + std::to_string(n) + "\r\n";
    return s;
}

struct Lists : ::testing::Test {
    testsupport::TempInstallation inst;
    Form form{"TFormL"};
    Control& box = form.Add("ComboBox1", Kind::ComboBox, -1);
};

}  // namespace

TEST_F(Lists, RepeatedNamesAreListedOnceAndTheCurrentNameIsFound) {
    inst.Write("data/material", "Q245R Q345R\nQ345R\n15CrMoR\n");
    EXPECT_EQ(FillMaterialComboBox(box, "../data/material", "15CrMoR"), 2);
    EXPECT_EQ(box.Items(), (std::vector<std::string>{"Q245R", "Q345R", "15CrMoR"}));  // no user part
    EXPECT_EQ(FillMaterialComboBox(box, "../data/material", "Q235B"), NotListed);
    // A missing list leaves the box empty.
    EXPECT_EQ(FillMaterialComboBox(box, "../data/Null.txt", ""), NotListed);
    EXPECT_TRUE(box.Items().empty());
}

TEST_F(Lists, StandardListsGoOnWithTheUserMaterialsOfTheirType) {
    inst.Write("data/plateA.txt", "Q245R\nQ345R\n");
    inst.Write("data/matuA.db", UserRecord("X1", 1) + UserRecord("X1", 11) + UserRecord("F2", 3) +
                                    UserRecord("Y3", 21) + std::string(100, 'z'));  // a cut last record
    EXPECT_EQ(FillMaterialComboBox(box, "../data/PLATEA.TXT", "Q345R"), 1);
    EXPECT_EQ(box.Items(), (std::vector<std::string>{"Q245R", "Q345R", "***************", "X1#", "Y3#"}));

    inst.Write("data/forgeA.txt", "16Mn\n");
    EXPECT_EQ(FillMaterialComboBox(box, "../data/forgeA.txt", "16Mn"), 0);
    EXPECT_EQ(box.Items(), (std::vector<std::string>{"16Mn", "***************", "F2#"}));

    // The separator cannot be picked: the box keeps its choice and runs nothing.
    formmodel::Form form("TForm0");
    int page = form.AddPage("TabSheet1", "page");
    formmodel::Control& list = form.Add("ComboBox1", formmodel::Kind::ComboBox, page);
    int picks = 0;
    list.onClick = [&picks] { ++picks; };
    FillMaterialComboBox(list, "../data/plateA.txt", "Q345R");
    ASSERT_EQ(list.Items()[2], MaterialListSeparator);
    EXPECT_FALSE(list.ItemEnabled(2));
    EXPECT_TRUE(list.ItemEnabled(3));
    form.UserPick("ComboBox1", 1);
    form.UserPick("ComboBox1", 2);
    EXPECT_EQ(list.ItemIndex(), 1);
    EXPECT_EQ(list.Text(), "Q345R");
    EXPECT_EQ(picks, 1);
    form.UserPick("ComboBox1", 3);
    EXPECT_EQ(list.Text(), "X1#");

    // Without a user library only the separator follows.
    std::filesystem::remove(inst.Path("data/matuA.db"));
    FillMaterialComboBox(box, "../data/plateA.txt", "");
    EXPECT_EQ(box.Items(), (std::vector<std::string>{"Q245R", "Q345R", "***************"}));
}

TEST_F(Lists, RingSectionSizesAreTheLinesOfTheirType) {
    inst.Write("data/optt.dat", SizeFile());
    FillRingSectionCombo(7, box);
    ASSERT_EQ(box.Items().size(), 45u);
    EXPECT_EQ(box.Items().front(), "S453");
    EXPECT_EQ(box.Items().back(), "S497");
    FillRingSectionCombo(0, box);
    ASSERT_EQ(box.Items().size(), 26u);
    EXPECT_EQ(box.Items().back(), "S26");
    FillRingSectionCombo(3, box);
    EXPECT_EQ(box.Items().front(), "S155");
    FillRingSectionCombo(8, box);
    EXPECT_TRUE(box.Items().empty());
    FillRingSectionCombo(-1, box);
    EXPECT_TRUE(box.Items().empty());
}

// A size designation may fill all 19 characters; the list holds it whole, so it still finds
// its property record. Only a longer (damaged) line is cut.
TEST_F(Lists, ASizeOfNineteenCharactersIsListedWholeAndFindsItsProperties) {
    const std::string size19 = "L200x125x18x18x14.5";  // 19 characters
    ASSERT_EQ(size19.size(), 19u);
    std::string sizes = SizeFile();
    sizes.replace(0, sizes.find('\r'), size19);                       // line 1: type 0
    sizes.replace(sizes.find("S2\r"), 2, size19 + "xyz");            // line 2: 22 characters
    inst.Write("data/optt.dat", sizes);
    inst.Write("data/optype1.dat", size19 + " 200 1 2 43.87 1800 2.9\n");
    InstalledRingSections rings;
    const std::vector<std::string> listed = rings.Sizes(0);
    ASSERT_EQ(listed.size(), 26u);
    EXPECT_EQ(listed[0], size19);
    EXPECT_EQ(listed[1], size19);
    formmodel::SectionProperties s;
    ASSERT_TRUE(rings.Properties(listed[0], s));
    EXPECT_FLOAT_EQ(s.a, 43.87f);
}

TEST_F(Lists, SectionPropertiesOfASizeAndNoneForAnUnknownSize) {
    inst.Write("data/optype1.dat", "L100x10 100 1 2 19.261 179.51 2.84\n-100x10\n10 0 0 10 0.8333 0.5\n");
    stiff s;
    float p, a, i, q, e;
    ASSERT_TRUE(s.stiff1(0, "L100x10", p, a, i, q, e));
    EXPECT_FLOAT_EQ(s.H, 100);
    EXPECT_FLOAT_EQ(p, 1);
    EXPECT_FLOAT_EQ(q, 2);
    EXPECT_FLOAT_EQ(a, 19.261f);
    EXPECT_FLOAT_EQ(i, 179.51f);
    EXPECT_FLOAT_EQ(e, 2.84f);
    ASSERT_TRUE(s.stiff1(0, "-100x10", p, a, i, q, e));
    EXPECT_FLOAT_EQ(s.H, 10);
    // An unknown size gets nothing, not the last record's numbers.
    EXPECT_FALSE(s.stiff1(0, "L100x1", p, a, i, q, e));
    EXPECT_EQ(a, 0.0f);
    EXPECT_FALSE(s.stiff1(0, " ", p, a, i, q, e));
}

TEST_F(Lists, TheInstalledRingSectionsReadTheDataFolder) {
    inst.Write("data/optt.dat", SizeFile());
    inst.Write("data/optype1.dat", "L100x10 100 1 2 19.261 179.51 2.84\n");
    InstalledRingSections rings;
    EXPECT_EQ(rings.Sizes(1).front(), "S27");
    formmodel::SectionProperties s;
    ASSERT_TRUE(rings.Properties("L100x10", s));
    EXPECT_FLOAT_EQ(s.h, 100);
    EXPECT_FLOAT_EQ(s.e, 2.84f);
    EXPECT_FALSE(rings.Properties("L90x8", s));
    EXPECT_FLOAT_EQ(rings.Thickness("等边角钢", "L100x10"), 10);
    EXPECT_FLOAT_EQ(rings.Thickness("槽钢", "[20ax73x7"), 7);
}

// The sample installation's lists: eight section types whose every size has its properties and a
// thickness, and material lists of the sample grades.
TEST(SampleLists, EverySectionSizeOfTheSampleSetHasPropertiesAndAThickness) {
    formmodel::DataFolder data;
    data.SetFolder(std::string(TARN_STAGE_DIR) + "/data");
    Form form("TFormS");
    Control& types = form.Add("ComboBox6", Kind::ComboBox, -1);
    ASSERT_EQ(FillMaterialComboBox(types, data.Path("stiffen.typ"), "工字钢", data), 7);
    ASSERT_EQ(types.Items().size(), 8u);
    InstalledRingSections rings(data);
    int sizes = 0;
    for (int t = 0; t < 8; ++t) {
        for (const std::string& s : rings.Sizes(t)) {
            formmodel::SectionProperties p;
            ASSERT_TRUE(rings.Properties(s, p)) << s;
            EXPECT_GT(p.a, 0) << s;
            EXPECT_GT(p.i, 0) << s;
            EXPECT_GT(p.h, 10 * p.e) << s;
            EXPECT_GT(rings.Thickness(types.Items()[t], s), 0) << s;
            ++sizes;
        }
    }
    EXPECT_EQ(sizes, 497);
    Control& box = form.Add("ComboBox1", Kind::ComboBox, -1);
    EXPECT_EQ(FillMaterialComboBox(box, data.Path("plateA.txt"), "Q345R", data), 1);
    EXPECT_EQ(FillMaterialComboBox(box, data.Path("BOLTM"), "35CrMoA", data), 0);
    EXPECT_EQ(FillMaterialComboBox(box, data.Path("Null.txt"), "", data), NotListed);
}
