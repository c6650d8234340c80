#include "ui/cell_font.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QResource>
#include <QString>
#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace {

std::optional<QString> loadFamily() {
    const QResource resource(u":/fonts/GuwenCell-Regular.otf"_s);
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        return std::nullopt;
    // The resource lies uncompressed in the program's own image and stays
    // there, so the font database can read it in place, without a copy.
    const QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                                    static_cast<qsizetype>(resource.size()));
    const int id = QFontDatabase::addApplicationFontFromData(data);
    if (id < 0) return std::nullopt;
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty()) return std::nullopt;
    return families.front();
}

}  // namespace

std::optional<QFont> cellFont(int pixelSize) {
    static const std::optional<QString> family = loadFamily();
    if (!family) return std::nullopt;
    QFont font(*family);
    font.setPixelSize(pixelSize);
    return font;
}
