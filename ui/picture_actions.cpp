#include "ui/picture_actions.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QStandardPaths>

#include "layout/picture_layout.h"
#include "ui/clipboard_picture.h"
#include "ui/control_text.h"
#include "ui/result_picture.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr qsizetype kNameCharacters = 8;

QString chooseWithSystemDialog(QWidget* parent, const QString& suggestedPath) {
    QFileDialog dialog(parent, u"保存为图片"_s);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(u"PNG 图片 (*.png)"_s);
    dialog.setDefaultSuffix(u"png"_s);
    dialog.selectFile(suggestedPath);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().front();
}

void warnWithMessageBox(QWidget* parent, const QString& message) {
    QMessageBox::warning(parent, u"Tavrin古文转换"_s, message);
}

// Drawing the largest picture takes a moment; the pointer says so.
class BusyPointer {
  public:
    BusyPointer() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QGuiApplication::restoreOverrideCursor(); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

}  // namespace

PictureActions::PictureActions(QPlainTextEdit* result, QObject* parent)
    : QObject(parent),
      result_(result),
      copyPicture_(new QAction(u"复制为图片"_s, this)),
      savePicture_(new QAction(u"保存为图片…"_s, this)),
      dialogs_{chooseWithSystemDialog, warnWithMessageBox},
      writeClipboard_(writeClipboardPicture) {
    copyPicture_->setObjectName(u"copyPicture"_s);
    savePicture_->setObjectName(u"savePicture"_s);
    copyPicture_->setToolTip(u"把转换后的文本画成图片放到剪贴板，贴到哪里都不走样"_s);
    savePicture_->setToolTip(u"把转换后的文本画成图片，存为 PNG 文件"_s);
    connect(copyPicture_, &QAction::triggered, this, &PictureActions::copyToClipboard);
    connect(savePicture_, &QAction::triggered, this, &PictureActions::saveToFile);
    connect(result_, &QPlainTextEdit::textChanged, this, &PictureActions::updateEnabled);
    updateEnabled();
}

QString PictureActions::suggestedFileName(const QString& text) {
    static const QString kUnsafe = u"\\/:*?\"<>|"_s;
    QString name;
    for (const QChar character : text) {
        if (name.size() == kNameCharacters) break;
        if (character.isSpace() || !character.isPrint() || character.isSurrogate() ||
            kUnsafe.contains(character) || (name.isEmpty() && character == u'.'))
            continue;
        name += character;
    }
    return (name.isEmpty() ? u"古文转换"_s : name) + u".png"_s;
}

void PictureActions::updateEnabled() {
    const bool hasText = !result_->document()->isEmpty();
    copyPicture_->setEnabled(hasText);
    savePicture_->setEnabled(hasText);
}

// The plan of the result box's picture and the text it draws.
struct PictureActions::PlannedPicture {
    guwen::GbkText text;
    guwen::PictureLayout plan;
};

// Nothing for an empty box, and nothing, with a message, for a picture over
// the size limit: it is refused before anything is drawn or asked.
std::optional<PictureActions::PlannedPicture> PictureActions::plannedPicture() {
    PlannedPicture planned{readBoxText(result_), {}};
    planned.plan = guwen::layOutPicture(planned.text, 1);
    if (planned.plan.status == guwen::PictureStatus::Empty) return std::nullopt;
    if (planned.plan.status == guwen::PictureStatus::TooLarge) {
        dialogs_.warn(result_->window(),
                      u"图片太大，没有生成：需要 %1 × %2 像素，超过了上限（每边至多 %3 像素，"
                      u"共至多 %4 万像素）。"_s.arg(planned.plan.width)
                          .arg(planned.plan.height)
                          .arg(guwen::kPictureLimits.maxSide)
                          .arg(guwen::kPictureLimits.maxPixels / 10000));
        return std::nullopt;
    }
    return planned;
}

// Called with the busy pointer showing.
std::optional<QImage> PictureActions::draw(const PlannedPicture& planned) {
    std::optional<QImage> picture = drawPicture(planned.plan, planned.text);
    if (!picture) dialogs_.warn(result_->window(), u"图片无法生成：内存不足。"_s);
    return picture;
}

void PictureActions::copyToClipboard() {
    const std::optional<PlannedPicture> planned = plannedPicture();
    if (!planned) return;
    bool copied = false;
    {
        // Drawing, and where the clipboard wants one the PNG, take a moment
        // for the largest pictures.
        const BusyPointer busy;
        const std::optional<QImage> picture = draw(*planned);
        if (!picture) return;
        copied = writeClipboard_(*picture);
    }
    if (!copied) {
        dialogs_.warn(result_->window(),
                      u"图片没有复制到剪贴板：剪贴板正被别的程序占用，请稍后再试。"_s);
    }
}

void PictureActions::saveToFile() {
    const std::optional<PlannedPicture> planned = plannedPicture();
    if (!planned) return;
    // The pictures folder where there is one; a dialog opened in a folder
    // that does not exist would start in the working folder instead.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
    const QString suggested = QDir(folder).filePath(suggestedFileName(result_->toPlainText()));
    const QString path = dialogs_.chooseSaveFile(result_->window(), suggested);
    if (path.isEmpty()) return;

    // The whole file or none: an existing picture is replaced only once the
    // new one is completely written.
    QString failure;
    {
        const BusyPointer busy;
        const std::optional<QImage> picture = draw(*planned);
        if (!picture) return;
        const QByteArray png = pngBytes(*picture);
        QSaveFile file(path);
        if (png.isEmpty()) {
            failure = u"图片无法编码为 PNG。"_s;
        } else if (!file.open(QIODevice::WriteOnly) || file.write(png) != png.size() ||
                   !file.commit()) {
            failure = file.errorString();
        }
    }
    if (!failure.isEmpty()) {
        dialogs_.warn(result_->window(),
                      u"图片没有保存：%1\n%2"_s.arg(QDir::toNativeSeparators(path), failure));
    }
}
