// The command line's UTF-8 face of the code page 936 boundary against the
// window's UTF-16 one, on any bytes:
//  - UTF-8 in: refused exactly when Qt's UTF-8 decoder finds an error;
//    otherwise the same code page 936 bytes as the UTF-16 path, with the
//    same number of characters replaced by "?".
//  - Code page 936 in: the same UTF-8 as decoding to UTF-16 and encoding that.
#include <fuzzer/FuzzedDataProvider.h>

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>

#include <cstddef>
#include <cstdint>
#include <string>

#include "codepage/gbk_codec.h"
#include "codepage/gbk_utf8.h"
#include "fuzz/fuzz_check.h"

namespace {

using guwen::fuzz::hex;

void fromUtf8(const std::string& utf8) {
    // Stateless: a sequence cut at the end is an error, not a wait for more.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                     QStringDecoder::Flag::ConvertInitialBom);
    const QString text = decoder.decode(QByteArrayView(utf8.data(), std::ssize(utf8)));
    const bool refused = decoder.hasError();
    const Utf8ToGbk converted = utf8ToGbk(utf8);
    if (converted.invalid != refused) {
        guwen::fuzz::fail("UTF-8 " + hex(utf8) + " refused", refused ? "yes" : "no",
                          converted.invalid ? "yes" : "no");
    }
    if (refused) return;
    GbkSubstitutions counted;
    guwen::fuzz::expectSame("UTF-8 " + hex(utf8) + " to code page 936", toGbk(text, counted),
                            converted.bytes);
    if (converted.substitutions != counted.count) {
        guwen::fuzz::fail("characters replaced in UTF-8 " + hex(utf8),
                          std::to_string(counted.count), std::to_string(converted.substitutions));
    }
}

void toUtf8(const std::string& bytes) {
    guwen::fuzz::expectSame("code page 936 " + hex(bytes) + " to UTF-8",
                            fromGbk(bytes).toUtf8().toStdString(), gbkToUtf8(bytes));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool kAvailable = gbkCodecAvailable();
    guwen::fuzz::expectTrue("this Qt has a GBK converter", kAvailable);
    FuzzedDataProvider input(data, size);
    if (input.ConsumeBool()) {
        fromUtf8(input.ConsumeRemainingBytesAsString());
    } else {
        toUtf8(input.ConsumeRemainingBytesAsString());
    }
    return 0;
}
