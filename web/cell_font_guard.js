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
            // A long result in the whole font, in one face (see
            // gen_font_slices.py): in slices Chromium would take minutes.
            const whole = text.length > kWholeFontFrom;
            box.classList.toggle('cells-whole', whole);
            const font = `${getComputedStyle(box).fontSize} "Guwen Cell${whole ? ' Whole' : ''}"`;
            // Each character once: a result may run to megabytes.
            const characters = Array.from(new Set(text)).join('');
            sheetReady
                .then(() => document.fonts.load(font, characters))
                .catch(() => {})
                .then(() => {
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
})();
