// Code page 936 through Qt's converter, which ICU provides.
#include "codepage/gbk_converter.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace {

constexpr char kGbkName[] = "GBK";

}  // namespace

bool systemGbkAvailable() { return QStringEncoder(kGbkName).isValid(); }

QByteArray systemGbkEncode(QStringView text) {
    QStringEncoder encoder(kGbkName);
    QByteArray encoded = encoder.encode(text);
    // The encoder keeps a high surrogate at the very end waiting for its low
    // half and would drop it. A NUL completes no pair, so encoding one
    // flushes the surrogate as "?"; the NUL's own byte is cut again.
    const char16_t flushCharacter = u'\0';
    encoded += encoder.encode(QStringView(&flushCharacter, 1));
    encoded.chop(1);
    return encoded;
}

QString systemGbkDecode(QByteArrayView bytes) {
    QStringDecoder decoder(kGbkName);
    QString text = decoder.decode(bytes);
    // A lead byte at the end waits for its partner and would be dropped. A
    // NUL can never complete a pair, so feeding one flushes whatever is
    // pending as U+FFFD; the NUL itself is cut again.
    const char flushByte = '\0';
    text += decoder.decode(QByteArrayView(&flushByte, 1));
    text.chop(1);
    return text;
}
