#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "layout/column_conversion.h"
#include "text/gbk_text.h"

namespace guwen {

// The column layout's preparation in one pass: the same bytes as
//   removeAllSpaces?(removeLineBreaks(toFullWidth(toTraditional?(source)))).
// The steps can be fused because none of them changes where units begin:
// the traditional forms and the full-width forms are two-byte units again,
// a CR LF pair is two one-byte units, and the only unit any step drops is a
// lead byte dangling at the very end.
//
// With punctuation removal, every punctuation unit (text/punctuation.h) of
// that text is then deleted, line breaks staying, as spaces are.
//
// With vertical punctuation, each unit of that text is then mapped to its
// vertical form (the mapping changes no unit boundary either).
//
// The bytes live in a plain buffer, not a GbkText: the buffer is sized for
// the worst case (every byte doubled) and need not be cleared first.
class PreparedSource {
  public:
    explicit PreparedSource(std::size_t capacity)
        : bytes_(new char[capacity]), capacity_(capacity) {}
    [[nodiscard]] std::string_view view() const { return {bytes_.get(), size_}; }
    [[nodiscard]] char* data() { return bytes_.get(); }
    // The room the buffer has, which the text may grow into.
    [[nodiscard]] std::size_t capacity() const { return capacity_; }
    void setSize(std::size_t size) { size_ = size; }

  private:
    std::unique_ptr<char[]> bytes_;
    std::size_t capacity_ = 0;
    std::size_t size_ = 0;
};

struct ColumnSourceOptions {
    bool traditional = false;
    bool removeSpaces = false;
    bool verticalPunctuation = false;
    bool removePunctuation = false;
};

inline ColumnSourceOptions columnSourceOptions(const ConversionOptions& options) {
    return {options.traditional, options.removeSpaces, options.verticalPunctuation,
            options.removePunctuation};
}

PreparedSource prepareColumnSource(std::string_view source, ColumnSourceOptions options);

inline PreparedSource prepareColumnSource(std::string_view source, bool traditional,
                                          bool removeSpaces) {
    return prepareColumnSource(source, {traditional, removeSpaces, false});
}

// The same, and where the source's lines end: lineEnds receives the offset
// in the prepared text at which each line ends, in order, so line k is the
// bytes from the end of line k - 1 (or 0) to lineEnds[k]. The lines are
// those of the full-width text split at CR LF: a CR LF at the very end
// starts no line, and a text with no character left is one empty line. A
// source of more than 2 GiB must not be given, as the offsets would not fit.
PreparedSource prepareColumnSourceLines(std::string_view source, ColumnSourceOptions options,
                                        std::vector<std::uint32_t>& lineEnds);

}  // namespace guwen
