#!/usr/bin/env python3
"""The window as a screen reader reads it: the program's accessibility tree
over AT-SPI (run inside with_xvfb.sh and with_atspi.sh). Every control of the
form, in the form's order: its role, the name it is read by, its
description, its enabled and checked states and which label names it. Then
a radio button pressed through AT-SPI's own action unchecks the others, as
radio buttons do; and a right click on the result box opens its context
menu with every entry in Chinese, the shortcuts as they are.

Usage: atspi_window_test.py PROGRAM
"""
import os
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

# (role, name, description, checked, labelled by). Names are the words each
# control shows, a label's without its colon; the controls without words
# say what they do. A label is "labelled by" nobody but labels its box: the
# box's entry names the label, the label's entry the box (as "for:").
FORM = [
    ("text", "欲转换文本", "", None, "欲转换文本"),
    ("label", "欲转换文本", "", None, "for:欲转换文本"),
    ("text", "每列字数", "", None, "每列字数"),
    ("label", "每列字数", "", None, "for:每列字数"),
    ("push button", "古文转换", "", None, None),
    ("text", "转换后文本", "", None, "转换后文本"),
    ("label", "转换后文本", "", None, "for:转换后文本"),
    ("push button", "粘贴到上", "", None, None),
    ("push button", "复制以上", "", None, None),
    ("check box", "去除空格", "", False, None),
    ("check box", "全角", "", True, None),
    ("push button", "加宽窗口，显示美化选项", "", None, None),
    ("panel", "美化选项", "", None, None),
    ("radio button", "↑型", "箭头分隔符", True, None),
    ("radio button", "¤型", "货币符号分隔符", False, None),
    ("radio button", "自定义", "自定义分隔符", False, None),
    ("text", "自定义分隔符文本", "", None, None),
    ("link", "美化", "美化转换后文本", None, None),
    ("push button", "收窄窗口，隐藏美化选项", "", None, None),
    ("push button", "生成斜字", "", None, None),
    ("check box", "繁体", "", True, None),
    ("image", "装饰画：白衣书生花下举杯", "", None, None),
    ("link", "广告：免费通话，打开网页", "", None, None),
    ("panel", "空白分组框", "", None, None),
    ("link", "广告：仙侠世界网游，打开网页", "", None, None),
]
# The result box's context menu: Qt's entries, then the program's; each
# entry's words, and after a tab the shortcut it shows.
RESULT_MENU = [
    "撤消(U)\tCtrl+Z", "重做(R)\tCtrl+Shift+Z", "剪切(T)\tCtrl+X", "复制(C)\tCtrl+C",
    "粘贴(P)\tCtrl+V", "删除", "全选\tCtrl+A", "复制为图片", "保存为图片…", "竖排标点", "按行分列",
    "去除标点", "分块",
]
GROUP = "美化选项"  # its entries are the rows after it up to the 美化 link
GROUP_SIZE = 5

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def find_window(program_name, title, seconds=30):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is None or app.name != program_name:
                continue
            for window in app:
                if window is not None and window.name == title:
                    return window
        time.sleep(0.2)
    return None


def controls(window):
    """The form's controls in tree order, the decoration group's inside it.
    Nodes without a name and role of their own (a plain widget covering
    the window's edge) are no controls."""
    found = []
    for child in window:
        if child.getRoleName() == "filler" and not child.name:
            continue
        found.append(child)
        if child.getRoleName() == "panel" and child.name == GROUP:
            found.extend(child)
    return found


def labelled_by(node):
    for relation in node.getRelationSet():
        kind = relation.getRelationType()
        targets = [relation.getTarget(i) for i in range(relation.getNTargets())]
        if kind == pyatspi.RELATION_LABELLED_BY:
            return ",".join(t.name for t in targets)
        if kind == pyatspi.RELATION_LABEL_FOR:
            return "for:" + ",".join(t.name for t in targets)
    return None


def describe(node):
    states = node.getState()
    checked = states.contains(pyatspi.STATE_CHECKED) if node.getRoleName() in (
        "check box", "radio button") else None
    return (node.getRoleName(), node.name, node.description, checked, labelled_by(node))


def checked_radio_buttons(window):
    return [n.name for n in controls(window)
            if n.getRoleName() == "radio button" and n.getState().contains(pyatspi.STATE_CHECKED)]


def read_result_menu(window):
    """Right-clicks the result box and reads the menu that pops up. Qt does
    not list a popup among the application's windows, so the menu is taken
    from the event that says it is showing."""
    read = []

    def on_showing(event):
        if event.source.getRoleName() == "popup menu" and event.detail1 == 1 and not read:
            read.extend(item.name for item in event.source if item.getRoleName() == "menu item")
            pyatspi.Registry.stop()

    def right_click():
        result = [n for n in controls(window) if n.name == "转换后文本" and n.getRoleName() == "text"]
        if result:
            box = result[0].queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            x, y = box.x + box.width // 4, box.y + box.height // 4
            pyatspi.Registry.generateMouseEvent(x, y, "abs")
            pyatspi.Registry.generateMouseEvent(x, y, "b3c")
        return False

    def give_up():
        pyatspi.Registry.stop()
        return False

    pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
    GLib.timeout_add(200, right_click)
    GLib.timeout_add(15000, give_up)
    pyatspi.Registry.start()
    pyatspi.Registry.deregisterEventListener(on_showing, "object:state-changed:showing")
    return read


def main():
    program = sys.argv[1]
    settings = tempfile.mkdtemp()
    env = dict(os.environ, XDG_CONFIG_HOME=settings)
    process = subprocess.Popen([program], env=env, stderr=subprocess.PIPE, text=True)
    try:
        window = find_window(os.path.basename(program), "Tavrin古文转换")
        if window is None:
            print("FAIL: the window never appeared on the accessibility bus")
            return 1
        check(window.getRoleName() == "frame", f"the window is a {window.getRoleName()}")

        seen = controls(window)
        check(len(seen) == len(FORM), f"{len(seen)} controls, the form has {len(FORM)}")
        for node, expected in zip(seen, FORM):
            actual = describe(node)
            check(actual == expected, f"read as {actual}, shows {expected}")
            check(node.getState().contains(pyatspi.STATE_ENABLED), f"{node.name} is disabled")
            check(node.getState().contains(pyatspi.STATE_SENSITIVE),
                  f"{node.name} is not sensitive")
        group = [n for n in seen if n.name == GROUP]
        check(len(group) == 1 and group[0].childCount == GROUP_SIZE,
              "the decoration group does not hold its five controls")

        # The radio buttons are one group: pressing one through AT-SPI
        # checks it and unchecks the one checked before.
        currency = [n for n in seen if n.name == "¤型"]
        if currency:
            action = currency[0].queryAction()
            names = [action.getName(i) for i in range(action.nActions)]
            check("Press" in names, f"¤型 offers no press action: {names}")
            if "Press" in names:
                action.doAction(names.index("Press"))
                deadline = time.monotonic() + 5
                while checked_radio_buttons(window) != ["¤型"] and time.monotonic() < deadline:
                    time.sleep(0.1)
                check(checked_radio_buttons(window) == ["¤型"],
                      f"after pressing ¤型 the checked ones are {checked_radio_buttons(window)}")

        menu = read_result_menu(window)
        check(menu == RESULT_MENU, f"the result box's menu reads {menu}")
    finally:
        process.terminate()
        _, errors = process.communicate(timeout=10)
    # The program found Qt's Chinese translation and had nothing to say.
    check("translation" not in errors, f"the program said: {errors.strip()}")

    for failure in failures:
        print("FAIL:", failure)
    if not failures:
        print(f"the window and its {len(FORM)} controls read as they show")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
