// The cost of the line conventions: the writer against the same bytes appended by hand.
// Workload: the block lines of one handler file for a window with 100 buttons.

#include <benchmark/benchmark.h>

#include <string>

#include "generator/text_file_writer.h"

namespace {

constexpr int kButtons = 100;
const std::string kRule = "\t\t\t\t!" + std::string(56, '-');

gux::FixedText<260> Caption() {
    gux::FixedText<260> caption;
    caption.AssignCaption("Start calculations");
    return caption;
}

std::string WrittenByWriter(const gux::FixedText<260>& caption) {
    gux::TextFileWriter writer(gux::RecordLimit::FortranComments);
    for (int button = 1; button <= kButtons; ++button) {
        writer.Line("\t\t\t\tcase(", button, ")");
        writer.Line(kRule);
        writer.Line("\t\t\t\t!  Put here your init code (if necessary) for button #", button);
        writer.Line("\t\t\t\t!  <<", caption, ">>");
        writer.Line("               !\t\tcall SendMessageToGUXButton(", 1, ",", button, ",message,wparam,lparam,iret)");
        writer.Line(kRule);
    }
    return writer.Contents();
}

// The floor: the caption is prepared once, and every line is appended with its blank and CR LF spelled out.
std::string AppendedByHand(const std::string& caption) {
    std::string out;
    for (int button = 1; button <= kButtons; ++button) {
        const std::string number = std::to_string(button);
        out.append(" \t\t\t\tcase(").append(number).append(")\r\n");
        out.append(" ").append(kRule).append("\r\n");
        out.append(" \t\t\t\t!  Put here your init code (if necessary) for button #").append(number).append("\r\n");
        out.append(" \t\t\t\t!  <<").append(caption).append(">>\r\n");
        out.append("                !\t\tcall SendMessageToGUXButton(1,").append(number);
        out.append(",message,wparam,lparam,iret)\r\n");
        out.append(" ").append(kRule).append("\r\n");
    }
    return out;
}

bool SameBytes() {
    return WrittenByWriter(Caption()) == AppendedByHand(std::string(Caption().Visible()));
}

void WriterBlocks(benchmark::State& state) {
    if (!SameBytes()) state.SkipWithError("the two ways do not write the same bytes");
    const gux::FixedText<260> caption = Caption();
    for (auto _ : state) benchmark::DoNotOptimize(WrittenByWriter(caption));
}
BENCHMARK(WriterBlocks);

void HandAppendedBlocks(benchmark::State& state) {
    if (!SameBytes()) state.SkipWithError("the two ways do not write the same bytes");
    const std::string caption(Caption().Visible());
    for (auto _ : state) benchmark::DoNotOptimize(AppendedByHand(caption));
}
BENCHMARK(HandAppendedBlocks);

}  // namespace
