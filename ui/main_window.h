#pragma once
// The program's one window: a fixed form whose controls never move, appear
// or vanish; only its outer width changes. Its controls are made from the
// control table and reached through form(); each keeps its form name as its
// objectName for accessibility tools and outside scripts.

#include <QMargins>
#include <QRect>
#include <QSize>
#include <QWidget>

#include "ui/window_form.h"

class ColumnExtras;
class PictureActions;
class SourceTools;

class MainWindow : public QWidget {
    Q_OBJECT
  public:
    explicit MainWindow(QWidget* parent = nullptr);

    [[nodiscard]] const WindowForm& form() const { return form_; }
    // The column layout's options that are not on the form.
    [[nodiscard]] ColumnExtras& columnExtras() const { return *columnExtras_; }
    // The source box's text tools, from its context menu.
    [[nodiscard]] const SourceTools& sourceTools() const { return *sourceTools_; }
    // The result as a picture, from the result box's context menu.
    [[nodiscard]] PictureActions& pictureActions() const { return *pictureActions_; }

    // Width with the window manager's frame; 622 at start.
    [[nodiscard]] int outerWidth() const;
    // Keeps the left and top edges and the outer height; does not activate
    // the window or change its stacking order.
    void setOuterWidth(int width);

    // The part of the client area the user can see. The form was drawn for
    // a frame of 3 pixels on each side; where the real frame is thinner, the
    // strip beyond that width is covered with the background colour, so the
    // same controls are out of sight at every width whatever the frame.
    [[nodiscard]] QRect visibleArea() const;

    // Raised once, after every control exists and before the window shows.
    Q_SIGNAL void created();

  protected:
    bool event(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

  private:
    void buildControls();
    void applyOuterSize();
    [[nodiscard]] QMargins frameMargins() const;
    void keepStartPlace();

    WindowForm form_;
    ColumnExtras* columnExtras_ = nullptr;
    PictureActions* pictureActions_ = nullptr;
    SourceTools* sourceTools_ = nullptr;
    QSize outerSize_;
    QMargins appliedFrame_;
    QWidget* edgeCover_ = nullptr;
    bool startPlaceKept_ = false;
};
