// The line conventions shared by every generated file, checked against lines written out by hand.

#include "generator/text_file_writer.h"

#include <gtest/gtest.h>

#include <string>

#include "file_bytes.h"
#include "temp_folder.h"

namespace gux {
namespace {

// Fifteen blanks and "!": the indentation of the management comments.
const std::string kIndentedComment = "               !";

// The expected text shows each line starts with one added blank, numbers are written in decimal
// right after the text before them, and every line ends in CR LF.
TEST(TextFileWriter, LinesGetALeadingBlankTheirItemsAndCrLf) {
    FixedText<260> caption;
    // The expected line shows the caption kept without its surrounding blanks.
    caption.AssignCaption("   OK  ");
    // The view holds 17 bytes with a NUL after Cancel, and only the text before the NUL reaches
    // the line.
    FixedText<260> cut(std::string_view("Cancel\0 left over", 17));
    // Each CR and LF inside becomes a blank, giving two blanks between the lines, and the final
    // pair leaves nothing behind.
    FixedText<260> twoLines("First line\r\nsecond line\r\n");
    FixedText<260> empty;

    TextFileWriter writer(RecordLimit::FortranComments);
    writer.Line("\t\tcase(", 12, ")");
    writer.Line(kIndentedComment, "\t\tcall SendMessageToGUXButton(", 12, ",", 3, ",message,wparam,lparam,iret)");
    writer.Line("\t\t\t\t!  <<", caption, ">>");
    writer.Line("\t\t\t\t!  <<", cut, ">>");
    writer.Line("\t\t\t\t!  == ", twoLines);
    writer.Line("\t\t\t\t!  == ", empty);
    // Six blanks come out as seven, so trailing blanks are kept.
    writer.Line("      ");
    writer.Line("return");

    EXPECT_EQ(writer.Contents(),
              " \t\tcase(12)\r\n"
              "                !\t\tcall SendMessageToGUXButton(12,3,message,wparam,lparam,iret)\r\n"
              " \t\t\t\t!  <<OK>>\r\n"
              " \t\t\t\t!  <<Cancel>>\r\n"
              " \t\t\t\t!  == First line  second line\r\n"
              " \t\t\t\t!  == \r\n"
              "       \r\n"
              " return\r\n");
}

TEST(TextFileWriter, LongFortranCommentGoesOnAsComment) {
    // 1 + 16 + 4 = 21 characters before the caption: 111 of it fit in the first record of 132;
    // each further record has 1 + 16 characters before 115 more.
    const std::string a(111, 'a');
    const std::string b(115, 'b');
    // 111 + 115 + 24 = 250 characters, within the 260 of the text; the third record then holds 17
    // + 24 + 2 = 43 characters.
    const std::string c(24, 'c');
    FixedText<260> caption;
    caption.AssignCaption(a + b + c);

    TextFileWriter writer(RecordLimit::FortranComments);
    writer.Line(kIndentedComment, "  <<", caption, ">>");
    // The leading blank and the 9 characters of the prefix make 10, so 122 x's give exactly 132
    // and the line is not split.
    writer.Line("\t\t\t\t!  <<", std::string(132 - 10, 'x'));

    std::string expected = " " + kIndentedComment + "  <<" + a + "\r\n";
    expected += " " + kIndentedComment + b + "\r\n";
    expected += " " + kIndentedComment + c + ">>\r\n";
    expected += " \t\t\t\t!  <<" + std::string(122, 'x') + "\r\n";  // exactly 132 characters: one record
    EXPECT_EQ(writer.Contents(), expected);
}

// The call line comes to 1 + 5 + 150 + 5 = 161 characters and still stays one line; the manifest
// writer has no record limit at all.
TEST(TextFileWriter, OtherLongLinesStayWhole) {
    const std::string name(150, 'n');
    TextFileWriter fortran(RecordLimit::FortranComments);
    fortran.Line("call ", name, "(1,2)");
    EXPECT_EQ(fortran.Contents(), " call " + name + "(1,2)\r\n");

    TextFileWriter manifest(RecordLimit::None);
    manifest.Line("    name=\"", name, "\"");
    EXPECT_EQ(manifest.Contents(), "     name=\"" + name + "\"\r\n");
}

TEST(TextFileWriter, AnXmlDeclarationOpensTheFileWithoutTheLeadingBlank) {
    TextFileWriter manifest(RecordLimit::None);
    manifest.XmlDeclaration("<?xml version=\"1.0\"?>");
    manifest.Line("<assembly>");
    manifest.Line("</assembly>");
    EXPECT_EQ(manifest.Contents(), "<?xml version=\"1.0\"?>\r\n <assembly>\r\n </assembly>\r\n");
}

TEST(TextFileWriter, SaveReplacesTheFileWithTheExactBytes) {
    TempFolder folder;
    const std::filesystem::path file = folder.Path() / "GUX_Window_ON_WM_PAINT.f90";
    // An older, longer file is put in place first, so the exact bytes afterwards show Save
    // replaced it rather than writing over its start.
    PutFileBytes(file, "an older and longer generated file\r\n");
    TextFileWriter writer(RecordLimit::FortranComments);
    writer.Line("\tend select");
    writer.Line("end");

    ASSERT_TRUE(writer.Save(file).Ok());
    EXPECT_EQ(FileBytes(file), " \tend select\r\n end\r\n");

    const FileStatus missingFolder = writer.Save(folder.Path() / "missing" / "GUX.rc");
    EXPECT_EQ(missingFolder.Kind, FileErrorKind::CannotOpen);
}

}  // namespace
}  // namespace gux
