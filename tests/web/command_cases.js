// The table of cases for the page's commands. Each case is what a user sets
// on the form and the commands pressed in order; fields left out keep the
// start state. The same table runs on the desktop window (desktop_oracle)
// and on the page, and the result boxes must agree.
'use strict';

const kPoem = '白日依山尽黄河入海流欲穷千里目更上一层楼';

module.exports = [
    { name: 'worked example at the start state', source: kPoem, commands: ['convert'] },
    { name: 'line breaks in the source', source: '白日依山尽\n黄河入海流\n欲穷千里目', commands: ['convert'] },
    { name: 'three per column', source: kPoem, perColumn: '3', commands: ['convert'] },
    { name: 'full-width digit five', source: kPoem, perColumn: '５', commands: ['convert'] },
    { name: 'full width off keeps one-byte characters', source: 'ab 白日 12,国家', fullWidth: false, commands: ['convert'] },
    { name: 'traditional off, spaces removed', source: '国 家 兴 亡\n匹夫有责', traditional: false, removeSpaces: true, commands: ['convert'] },
    { name: 'non-number per column keeps the result', source: kPoem, perColumn: 'abc', result: '旧的结果', commands: ['convert'] },
    { name: 'zero per column keeps the result', source: kPoem, perColumn: '0', result: '旧的结果', commands: ['convert'] },
    { name: 'empty per column keeps the result', source: kPoem, perColumn: '', result: '旧的结果', commands: ['convert'] },
    { name: 'negative per column keeps the result', source: kPoem, perColumn: '-3', result: '旧的结果', commands: ['convert'] },
    { name: 'empty source keeps the result', source: '', result: '旧的结果', commands: ['convert'] },
    { name: 'characters outside the code page and invisible ones', source: '😀白\u200B日€\tx', commands: ['convert'] },
    { name: 'vertical punctuation', source: '《静夜思》“床前”明月光——（李白）(a_b)', verticalPunctuation: true, commands: ['convert'] },
    { name: 'one column per line', source: '静夜思\n床前明月光\n疑是地上霜\n举头望明月低头思故乡', byLine: true, commands: ['convert'] },
    { name: 'one column per line, empty per column is the longest line', source: '《静夜思》\n\n床前明月光', perColumn: '', byLine: true, verticalPunctuation: true, commands: ['convert'] },
    { name: 'one column per line, auto, half width, spaces removed', source: 'a b\n 白日 \n(c)', perColumn: 'auto', byLine: true, fullWidth: false, removeSpaces: true, commands: ['convert'] },
    { name: 'auto without one column per line keeps the result', source: kPoem, perColumn: 'auto', result: '旧的结果', commands: ['convert'] },
    { name: 'punctuation removed', source: '《静夜思》“床前”明月光，疑是地上霜。(a,b)※', perColumn: '4', removePunctuation: true, commands: ['convert'] },
    { name: 'punctuation removed, one column per line, a line of punctuation only', source: '静夜思\n。，！\n床前明月光', perColumn: '', byLine: true, removePunctuation: true, commands: ['convert'] },
    { name: 'blocks of eight', source: kPoem + kPoem, perColumn: '2', blockColumns: 8, commands: ['convert'] },
    { name: 'blocks of ten, one column per line, half width', source: 'a\nb\nc\nd\ne\nf\ng\nh\ni\nj\nk\n白日', perColumn: '1', byLine: true, fullWidth: false, blockColumns: 10, commands: ['convert'] },
    { name: 'blocks wider than the layout change nothing', source: kPoem, blockColumns: 20, commands: ['convert'] },
    { name: 'every option beyond the form', source: '《静夜思》\n床前明月光，\n疑是地上霜。', perColumn: '3', verticalPunctuation: true, byLine: true, removePunctuation: true, blockColumns: 8, commands: ['convert'] },
    { name: 'source to simplified', source: '「這個國家」\n『體育發達』😀', commands: ['simplified'] },
    { name: 'source to traditional', source: '这个国家\n体育发达 ab', commands: ['traditional'] },
    { name: 'columns read back into lines', source: '疑床静\n是前夜\n地明思\n上月\n霜光', commands: ['lines'] },
    { name: 'a layout with a title and filler read back', source: '床︽\n前静\n明  \n', commands: ['lines'] },
    { name: 'line breaks only give no lines and keep the source', source: '\n\n', commands: ['lines'] },
    { name: 'simplified, then traditional', source: '體育發達', commands: ['simplified', 'traditional'] },
    { name: 'slanted text', source: '白日依山尽', commands: ['slant'] },
    { name: 'slanted text with one-byte characters and a break', source: 'ab\n白日 c', commands: ['slant'] },
    { name: 'slanted text of an empty source keeps the result', source: '', result: '旧的结果', commands: ['slant'] },
    { name: 'slanted text of line breaks only empties the result', source: '\n\n', result: '旧的结果', commands: ['slant'] },
    { name: 'decoration with the arrow', result: '白日\n依山', commands: ['decorate'] },
    { name: 'decoration with the currency sign', result: '白日\n依山', separator: 'currency', commands: ['decorate'] },
    { name: 'decoration with a custom separator', result: '白日\n依山', separator: 'custom', custom: '★☆', commands: ['decorate'] },
    { name: 'decoration with a one-byte custom separator', result: 'ab白', separator: 'custom', custom: '-', commands: ['decorate'] },
    { name: 'empty custom separator keeps the result', result: '白日', separator: 'custom', custom: '', commands: ['decorate'] },
    { name: 'decoration of an empty result stays empty', result: '', commands: ['decorate'] },
    { name: 'conversion, then decoration twice', source: kPoem, perColumn: '4', commands: ['convert', 'decorate', 'decorate'] },
    { name: 'slanted text, then decoration', source: '白日依山', separator: 'currency', commands: ['slant', 'decorate'] },
];
