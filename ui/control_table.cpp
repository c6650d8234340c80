/*
 * Holds the window's form as one constexpr table of ControlEntry rows indexed by ControlId, and
 * answers lookups on it. A compile-time check makes every row sit at the index of its id, so
 * controlEntry reaches a row by converting the id to an index, with no search. takesFocus splits
 * the control kinds into Tab stops and the rest. formName turns a row's UTF-8 form name into
 * QString.
 */
#include "ui/control_table.h"

#include <QString>

namespace {

using enum ControlId;
using enum ControlKind;

// clang-format off
constexpr std::array<ControlEntry, kControlCount> kTable{{
    // id                form name  kind              group  place in its parent    text            checked accessible name               description       labels
    {Source,              "编辑框1", MultiLineBox,      false, {14, 33, 151, 199},   "",             false, "欲转换文本",                   "",               {}},
    {SourceLabel,         "标签1",   TextLabel,         false, {18, 6, 96, 24},      "欲转换文本：", false, "欲转换文本",                   "",               Source},
    {CharsPerColumn,      "编辑框3", SingleLineBox,     false, {170, 206, 67, 24},   "5",            false, "每列字数",                     "",               {}},
    {CharsPerColumnLabel, "标签2",   TextLabel,         false, {175, 178, 56, 16},   "每列字数：",   false, "每列字数",                     "",               CharsPerColumn},
    {Convert,             "转换",    PushButton,        false, {173, 36, 64, 28},    "古文转换",     false, "古文转换",                     "",               {}},
    {Result,              "编辑框2", MultiLineBox,      false, {251, 33, 160, 199},  "",             false, "转换后文本",                   "",               {}},
    {ResultLabel,         "标签3",   TextLabel,         false, {252, 9, 96, 24},     "转换后文本：", false, "转换后文本",                   "",               Result},
    {Paste,               "按钮2",   PushButton,        false, {15, 241, 143, 24},   "粘贴到上",     false, "粘贴到上",                     "",               {}},
    {Copy,                "按钮3",   PushButton,        false, {252, 241, 138, 24},  "复制以上",     false, "复制以上",                     "",               {}},
    {RemoveSpaces,        "选择框1", CheckBox,          false, {173, 104, 72, 24},   "去除空格",     false, "去除空格",                     "",               {}},
    {FullWidth,           "选择框2", CheckBox,          false, {172, 158, 72, 16},   "全角",         true,  "全角",                         "",               {}},
    {Widen,               "按钮4",   PushButton,        false, {398, 241, 24, 24},   "->",           false, "加宽窗口，显示美化选项",       "",               {}},
    {DecorationGroup,     "分组框1", GroupBox,          false, {436, 13, 80, 220},   "",             false, "美化选项",                     "",               {}},
    {ArrowSeparator,      "单选框1", RadioButton,       true,  {11, 61, 56, 24},     "↑型",          true,  "↑型",                          "箭头分隔符",     {}},
    {CurrencySeparator,   "单选框2", RadioButton,       true,  {11, 104, 56, 16},    "¤型",          false, "¤型",                          "货币符号分隔符", {}},
    {CustomChoice,        "单选框3", RadioButton,       true,  {11, 146, 56, 16},    "自定义",       false, "自定义",                       "自定义分隔符",   {}},
    {CustomSeparator,     "编辑框4", FocusReportingBox, true,  {11, 177, 56, 24},    "",             false, "自定义分隔符文本",             "",               {}},
    {Decorate,            "美化",    LinkLabel,         true,  {16, 27, 48, 16},     "美化",         false, "美化",                         "美化转换后文本", {}},
    {Narrow,              "按钮1",   PushButton,        false, {435, 241, 24, 24},   "<-",           false, "收窄窗口，隐藏美化选项",       "",               {}},
    {Slant,               "斜字",    PushButton,        false, {173, 71, 64, 24},    "生成斜字",     false, "生成斜字",                     "",               {}},
    {Traditional,         "选择框3", CheckBox,          false, {173, 129, 64, 24},   "繁体",         true,  "繁体",                         "",               {}},
    {Painting,            "图片框1", PictureBox,        false, {0, 272, 288, 376},   "",             false, "装饰画：白衣书生花下举杯",     "",               {}},
    {Badge,               "图片框2", LinkPictureBox,    false, {288, 272, 328, 168}, "",             false, "广告：免费通话，打开网页",     "",               {}},
    {EmptyGroup,          "分组框2", GroupBox,          false, {616, 440, 120, 100}, "",             false, "空白分组框",                   "",               {}},
    {Banner,              "图片框3", LinkPictureBox,    false, {364, 449, 200, 168}, "",             false, "广告：仙侠世界网游，打开网页", "",               {}},
}};
// clang-format on

constexpr bool rowsFollowTheirIds() {
    // The array has exactly kControlCount rows. A missing row leaves a value-initialized row whose
    // id is Source (0) at a nonzero index, and swapping the first two rows puts SourceLabel (1) at
    // index 0. Either way some index differs from its id.
    for (std::size_t i = 0; i < kTable.size(); ++i) {
        if (static_cast<std::size_t>(kTable[i].id) != i) return false;
    }
    return true;
}
// As a static_assert, a misplaced row stops the build instead of giving a control the wrong entry
// at run time.
static_assert(rowsFollowTheirIds(), "each row sits at the index of its ControlId");

}  // namespace

// The switch lists every ControlKind and has no default case, so compilers that check switches
// over enums can point here when a kind is added.
bool takesFocus(ControlKind kind) {
    switch (kind) {
        case MultiLineBox:
        case SingleLineBox:
        case FocusReportingBox:
        case PushButton:
        case CheckBox:
        case RadioButton:
            return true;
        case TextLabel:
        case GroupBox:
        case LinkLabel:
        case PictureBox:
        case LinkPictureBox:
            return false;
    }
    // Only a value outside the enumerators gets here, and such a kind is not treated as a Tab
    // stop.
    return false;
}

// The span views the static table with a fixed extent of kControlCount, so it stays valid for the
// whole run.
std::span<const ControlEntry, kControlCount> controlTable() { return kTable; }

// at() throws std::out_of_range for an id cast from an integer of kControlCount or more, for
// example ControlId{25}, instead of reading past the table.
const ControlEntry& controlEntry(ControlId id) { return kTable.at(static_cast<std::size_t>(id)); }

QString formName(ControlId id) {
    // The view points into a string literal in the static table, so it remains valid after
    // controlEntry returns.
    const std::string_view name = controlEntry(id).formName;
    // The size is passed because the view has no terminating NUL.
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}
