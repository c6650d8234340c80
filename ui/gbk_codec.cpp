#include "ui/gbk_codec.h"

#include "ui/gbk_converter.h"

namespace {

constexpr char16_t kReplacement = u'\uFFFD';

}  // namespace

bool gbkCodecAvailable() { return systemGbkAvailable(); }

guwen::GbkText toGbk(const QString& text) {
    if (!systemGbkAvailable()) {
        // Without a converter only ASCII is certain; everything else becomes
        // the same "?" that an unmappable character gets.
        guwen::GbkText bytes;
        bytes.reserve(static_cast<std::size_t>(text.size()));
        for (const QChar ch : text) {
            if (ch.unicode() != 0)
                bytes.push_back(ch.unicode() < 0x80 ? static_cast<char>(ch.unicode()) : '?');
        }
        return bytes;
    }
    // NUL characters are encoded with the rest and their bytes dropped
    // afterwards: dropping them first would join a lone high surrogate and a
    // lone low one that a NUL kept apart into one character, and one "?"
    // would go. No other character becomes a NUL byte, but the engine's
    // invariant must not rest on that.
    const QByteArray encoded = systemGbkEncode(text);
    guwen::GbkText bytes(encoded.constData(), static_cast<std::size_t>(encoded.size()));
    std::erase(bytes, '\0');
    return bytes;
}

QString fromGbk(std::string_view bytes) {
    if (!systemGbkAvailable()) {
        QString text;
        text.reserve(static_cast<qsizetype>(bytes.size()));
        for (const char byte : bytes) {
            const auto code = static_cast<unsigned char>(byte);
            text.append(code < 0x80 ? QChar(code) : QChar(kReplacement));
        }
        return text;
    }
    return systemGbkDecode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}
