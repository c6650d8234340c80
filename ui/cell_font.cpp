#include "ui/cell_font.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QResource>
#include <QString>
#include <QStringList>
#include <QWidget>

using namespace Qt::Literals::StringLiterals;

namespace {

// Twelve pixels, the size of the desktop font the layouts were made for. An
// even size also puts every half cell on a whole pixel at scale 1.
constexpr int kPixelSize = 12;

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

std::optional<QFont> cellFont() {
    static const std::optional<QString> family = loadFamily();
    if (!family) return std::nullopt;
    QFont font(*family);
    font.setPixelSize(kPixelSize);
    return font;
}

void useCellFont(std::initializer_list<QWidget*> boxes) {
    const std::optional<QFont> font = cellFont();
    if (!font) return;
    for (QWidget* box : boxes) box->setFont(*font);
}
