// The code page 936 boundary of the page: where the browser's UTF-16 text
// meets the engine's bytes. It follows the desktop's boundary rule for rule,
// so that a text gives the same bytes, and the same bytes the same text, in
// the page as in the window:
//
//  - decoding: a byte below 0x80 is itself; 0x80 is the euro sign and 0xFF
//    U+F8F5, each a character of one byte; a byte from 0x81 to 0xFE and a
//    trail byte (0x40..0x7E, 0x80..0xFE) are one character; a lead byte
//    without a trail byte after it (at the end, or before any other byte)
//    becomes U+FFFD and the byte after it is read on its own, so a lead byte
//    before a line break keeps the break;
//  - encoding: characters outside the code page and lone surrogates become
//    "?"; the invisible ones that Unicode calls default-ignorable are dropped,
//    and so is NUL, which a text of the engine never holds.
//
// The two-byte characters come from the browser's own TextDecoder('gbk'),
// which reads every two-byte cell as the desktop does except the 101 cells
// below: there the browser follows the 2022 edition of GB 18030 (vertical
// forms, radicals, a few letters), the desktop the older table that keeps
// them in the private use area. A cell holds the desktop's character, so
// bytes that go through the page and back to a desktop program stay the
// same.
'use strict';

const GbkBoundary = (function buildBoundary() {
    const kCellCount = 23940;
    const kReplacement = 0xfffd;
    const kQuestionMark = 0x3f;
    const desktopCells = [
        'A2E3:E76C A3A0:E5E5 A6D9:E78D A6DA:E78E A6DB:E78F A6DC:E790 A6DD:E791 A6DE:E792',
        'A6DF:E793 A6EC:E794 A6ED:E795 A6F3:E796 A8BC:E7C7 A8BF:E7C8 A989:E7E7 A98A:E7E8',
        'A98B:E7E9 A98C:E7EA A98D:E7EB A98E:E7EC A98F:E7ED A990:E7EE A991:E7EF A992:E7F0',
        'A993:E7F1 A994:E7F2 A995:E7F3 FE50:E815 FE54:E819 FE55:E81A FE56:E81B FE57:E81C',
        'FE58:E81D FE59:E81E FE5A:E81F FE5B:E820 FE5C:E821 FE5D:E822 FE5E:E823 FE5F:E824',
        'FE60:E825 FE61:E826 FE62:E827 FE63:E828 FE64:E829 FE65:E82A FE66:E82B FE67:E82C',
        'FE68:E82D FE69:E82E FE6A:E82F FE6B:E830 FE6D:E832 FE6E:E833 FE6F:E834 FE70:E835',
        'FE71:E836 FE72:E837 FE73:E838 FE74:E839 FE75:E83A FE77:E83C FE78:E83D FE79:E83E',
        'FE7A:E83F FE7B:E840 FE7C:E841 FE7D:E842 FE7E:E843 FE80:E844 FE81:E845 FE82:E846',
        'FE83:E847 FE84:E848 FE85:E849 FE86:E84A FE87:E84B FE88:E84C FE89:E84D FE8A:E84E',
        'FE8B:E84F FE8C:E850 FE8D:E851 FE8E:E852 FE8F:E853 FE90:E854 FE92:E856 FE93:E857',
        'FE94:E858 FE95:E859 FE96:E85A FE97:E85B FE98:E85C FE99:E85D FE9A:E85E FE9B:E85F',
        'FE9C:E860 FE9D:E861 FE9E:E862 FE9F:E863 FEA0:E864',
    ];
    // One-byte characters above 0x7F: the browser reads 0xFF as an error.
    const kSingleBytes = new Map([
        [0x80, 0x20ac],
        [0xff, 0xf8f5],
    ]);

    const isTrailByte = (byte) => byte >= 0x40 && byte <= 0xfe && byte !== 0x7f;

    // cellUnit[lead << 8 | trail] is the character of a two-byte cell;
    // unitBytes[character] the bytes that encode it (one byte when below
    // 0x100, or a cell), 0 when it has none.
    const cellUnit = new Uint16Array(0x10000);
    const unitBytes = new Uint16Array(0x10000);

    function browserCells() {
        const cells = new Uint8Array(kCellCount * 2);
        let at = 0;
        for (let lead = 0x81; lead <= 0xfe; ++lead) {
            for (let trail = 0x40; trail <= 0xfe; ++trail) {
                if (trail === 0x7f) continue;
                cells[at++] = lead;
                cells[at++] = trail;
            }
        }
        const text = new TextDecoder('gbk').decode(cells);
        if (text.length !== kCellCount) throw new Error('this browser reads GBK cells unexpectedly');
        return { cells, text };
    }

    const browser = browserCells();
    for (let i = 0; i < kCellCount; ++i) {
        const cell = (browser.cells[2 * i] << 8) | browser.cells[2 * i + 1];
        cellUnit[cell] = browser.text.charCodeAt(i);
    }
    const corrections = new Map();
    for (const line of desktopCells) {
        for (const entry of line.split(' ')) {
            const [cell, unit] = entry.split(':').map((hex) => parseInt(hex, 16));
            corrections.set(cell, { browser: cellUnit[cell], desktop: unit });
            cellUnit[cell] = unit;
        }
    }
    for (let cell = 0x8140; cell <= 0xfefe; ++cell) {
        const unit = cellUnit[cell];
        if (unit !== 0 && unitBytes[unit] === 0) unitBytes[unit] = cell;
    }
    for (let byte = 0x01; byte < 0x80; ++byte) unitBytes[byte] = byte;
    for (const [byte, unit] of kSingleBytes) unitBytes[unit] = byte;

    const ignorable = /\p{Default_Ignorable_Code_Point}/u;

    function decode(bytes) {
        const units = new Uint16Array(bytes.length);
        let count = 0;
        for (let i = 0; i < bytes.length; ++i) {
            const byte = bytes[i];
            if (byte < 0x80) {
                units[count++] = byte;
            } else if (kSingleBytes.has(byte)) {
                units[count++] = kSingleBytes.get(byte);
            } else if (i + 1 < bytes.length && isTrailByte(bytes[i + 1])) {
                units[count++] = cellUnit[(byte << 8) | bytes[i + 1]];
                ++i;
            } else {
                units[count++] = kReplacement;
            }
        }
        let text = '';
        const kChunk = 0x2000;
        for (let at = 0; at < count; at += kChunk) {
            text += String.fromCharCode.apply(null, units.subarray(at, Math.min(at + kChunk, count)));
        }
        return text;
    }

    function encode(text) {
        const bytes = new Uint8Array(text.length * 2);
        let count = 0;
        for (let i = 0; i < text.length; ++i) {
            const unit = text.charCodeAt(i);
            if (unit === 0) continue;
            const mapped = unitBytes[unit];
            if (mapped !== 0) {
                if (mapped > 0xff) bytes[count++] = mapped >> 8;
                bytes[count++] = mapped & 0xff;
                continue;
            }
            let character = String.fromCharCode(unit);
            const next = i + 1 < text.length ? text.charCodeAt(i + 1) : 0;
            if (unit >= 0xd800 && unit <= 0xdbff && next >= 0xdc00 && next <= 0xdfff) {
                character += String.fromCharCode(next);
                ++i;
            } else if (unit >= 0xd800 && unit <= 0xdfff) {
                bytes[count++] = kQuestionMark;
                continue;
            }
            if (!ignorable.test(character)) bytes[count++] = kQuestionMark;
        }
        return bytes.slice(0, count);
    }

    return { decode, encode, corrections };
})();

if (typeof module === 'object' && module.exports) module.exports = GbkBoundary;
