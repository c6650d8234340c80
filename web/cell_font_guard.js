// Shows the result box's text only once it can be drawn in the cell font.
// The font comes in slices by unicode-range, fetched as characters appear;
// a character whose slice is still on its way would be drawn in a fallback
// font, whose widths put the cells out of line. font-display: block hides it
// only for the browser's first three seconds, too short for a slow link, so
// the box keeps its text transparent (class cells-pending) until every
// slice of its text has come. Should a slice fail to come (offline, a
// character not seen before), the text shows in the fallback after all:
// out of line is better than nothing.
//
// The slices' rules come in a stylesheet of their own, which this script
// adds: added by a script, it does not hold up the page's first paint.
// Faces are only loaded once their rules are in, so whatever else draws in
// the cell font (the picture of the result) loads it through here.
'use strict';

(function guardCellFont() {
    const kWholeFontFrom = 200000;

    const sheetReady = new Promise((resolve) => {
        const sheet = document.createElement('link');
        sheet.rel = 'stylesheet';
        sheet.href = 'cell_font_slices.css';
        sheet.addEventListener('load', resolve);
        sheet.addEventListener('error', resolve);
        document.head.append(sheet);
    });

    // Loads the faces of the cell font that draw text at size (a CSS length)
    // and resolves to the family to draw it in: a long text in the whole
    // font, in one face (see gen_font_slices.py), since in slices Chromium
    // would take minutes over it. Resolves as well when a face cannot come.
    function loadCells(size, text) {
        const family = text.length > kWholeFontFrom ? 'Guwen Cell Whole' : 'Guwen Cell';
        // Each character once: a result may run to megabytes.
        const characters = Array.from(new Set(text)).join('');
        return sheetReady
            .then(() => document.fonts.load(`${size} "${family}"`, characters))
            .catch(() => {})
            .then(() => family);
    }

    function watch(box) {
        let latest = 0;
        const update = () => {
            const mine = ++latest;
            const text = box.value;
            if (text === '') {
                box.classList.remove('cells-pending');
                return;
            }
            box.classList.add('cells-pending');
            box.classList.toggle('cells-whole', text.length > kWholeFontFrom);
            loadCells(getComputedStyle(box).fontSize, text).then(() => {
                if (mine !== latest) return;
                box.classList.remove('cells-pending');
                document.dispatchEvent(new Event('guwen-cells-drawn'));
            });
        };
        // The page writes its results as typing would, with an input event.
        box.addEventListener('input', update);
        update();
    }

    document.querySelectorAll('textarea.cells').forEach(watch);
    // The picture of the result (picture.js) draws in the same faces.
    globalThis.GuwenCellFont = { load: loadCells };
})();
