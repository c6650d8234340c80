// Writes the code page 936 lookup tables, as Qt's (ICU's) converter answers
// them, as C++ constants for the program to build in:
//   gen_gbk_tables OUTPUT
// The build runs it, so the tables always come from the Qt and ICU the
// program is built with. It stops with an error rather than write tables it
// could not read whole.
#include <QLibraryInfo>
#include <QVersionNumber>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

#include "codepage/gbk_tables.h"
#include "codepage/gbk_tables_reader.h"

namespace {

using guwen::codepage::GbkTables;
using guwen::codepage::SupplementaryRun;
using guwen::codepage::Utf8Tables;
using guwen::codepage::Utf8Unit;

// Formats one byte as a C++ character literal such as '\x9f'. Going through unsigned char keeps a
// byte of 0x80 or above at two hex digits instead of a sign-extended value. The longest result, 6
// characters plus NUL, fits the buffer.
std::string byteLiteral(char byte) {
    char text[8];
    std::snprintf(text, sizeof text, "'\\x%02x'",
                  static_cast<unsigned>(static_cast<unsigned char>(byte)));
    return text;
}

// Uppercase hex with a 0x prefix, e.g. 0x4E00; a 32-bit value needs at most 10 characters plus
// NUL.
std::string hex(unsigned value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%X", value);
    return text;
}

// One initializer row {{b0,b1,b2},length,consumed}; int{} prints the counts as numbers whatever
// their integer type.
void writeUtf8Unit(std::ostream& out, const Utf8Unit& unit) {
    out << "{{" << byteLiteral(unit.bytes[0]) << ',' << byteLiteral(unit.bytes[1]) << ','
        << byteLiteral(unit.bytes[2]) << "}," << int{unit.length} << ',' << int{unit.consumed}
        << "},\n";
}

// Emits each table as a C++ aggregate initializer. Aggregate initialization assigns by position,
// so the sections encode, pairs and lastByte must be written in the order their members are
// declared.
void writeTables(std::ostream& out, const GbkTables& gbk, const Utf8Tables& utf8,
                 const std::vector<SupplementaryRun>& dropped) {
    out << "// Made at build time by gen_gbk_tables from the GBK converter of Qt "
        << QLibraryInfo::version().toString().toStdString() << ". Not to be edited.\n\n";

    out << "constexpr GbkTables kGbkTables{\n{{\n";
    for (const auto& unit : gbk.encode) {
        out << '{' << int{unit.length} << ',' << (unit.substituted ? "true" : "false") << ",{"
            << byteLiteral(unit.bytes[0]) << ',' << byteLiteral(unit.bytes[1]) << "}},\n";
    }
    out << "}},\n{{\n";
    for (const auto& pair : gbk.pairs)
        out << '{' << hex(pair.character) << ',' << int{pair.consumed} << "},\n";
    out << "}},\n{{\n";
    for (const char16_t character : gbk.lastByte) out << hex(character) << ",\n";
    out << "}}};\n\n";

    out << "constexpr Utf8Tables kUtf8Tables{\n{{\n";
    for (const auto& unit : utf8.pairs) writeUtf8Unit(out, unit);
    out << "}},\n{{\n";
    for (const auto& unit : utf8.lastByte) writeUtf8Unit(out, unit);
    out << "}}};\n\n";

    // The array length is taken from the run count, so the declared size always equals the number
    // of rows written after it.
    out << "constexpr std::array<SupplementaryRun, " << dropped.size()
        << "> kDroppedSupplementary{{\n";
    for (const auto& run : dropped) out << '{' << hex(run.first) << ',' << hex(run.last) << "},\n";
    out << "}};\n";
}

}  // namespace

int main(int argc, char** argv) {
    // Exit status 2 marks wrong usage; 1 marks a failed read or write.
    if (argc != 2) {
        std::cerr << "usage: gen_gbk_tables OUTPUT\n";
        return 2;
    }
    const auto gbk = guwen::codepage::readGbkTables();
    const auto dropped = guwen::codepage::readDroppedSupplementary();
    if (gbk == nullptr || !dropped) {
        std::cerr << "gen_gbk_tables: Qt's GBK converter is missing or gave answers that do not "
                     "read back (Qt must be built with ICU)\n";
        return 1;
    }
    const auto utf8 = guwen::codepage::utf8TablesFor(*gbk);
    // The tables are written first to OUTPUT.part and reach OUTPUT only through the rename below,
    // so a failed or partial write never appears under OUTPUT's name.
    const std::string temporary = std::string(argv[1]) + ".part";
    {
        // The stream closes at the end of this scope, before the rename.
        std::ofstream out(temporary, std::ios::binary);
        writeTables(out, *gbk, *utf8, *dropped);
        // flush returns the stream, which tests false if any write since opening failed, not just
        // the flush itself.
        if (!out.flush()) {
            std::cerr << "gen_gbk_tables: cannot write " << temporary << "\n";
            return 1;
        }
    }
    if (std::rename(temporary.c_str(), argv[1]) != 0) {
        std::cerr << "gen_gbk_tables: cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
