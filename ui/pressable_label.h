#pragma once
// A label (text or picture) that reports a press of the left mouse button at
// the moment the button goes down.

#include <QLabel>

class PressableLabel : public QLabel {
    Q_OBJECT
  public:
    // What a press means, as screen readers are told it: nothing of its own
    // (the label is text or a picture), or opening something, as a link.
    enum class Meaning { Plain, Link };

    explicit PressableLabel(QWidget* parent = nullptr, Meaning meaning = Meaning::Plain);

    Q_SIGNAL void pressed();

    [[nodiscard]] bool isLink() const { return meaning_ == Meaning::Link; }

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    // Draws an animation's frame smoothly scaled on a high-density screen,
    // where QLabel would enlarge it pixel by pixel.
    void paintEvent(QPaintEvent* event) override;

  private:
    // Fixed at construction: Qt keeps the first accessible interface it
    // makes for a control.
    Meaning meaning_;
};
