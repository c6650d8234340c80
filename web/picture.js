// The picture of a text, drawn on a canvas and given as a PNG. Where every
// character stands and how large the picture is come from the engine's plan
// (engine.layOutPicture), the same plan the window and the command line
// draw from, so the three agree on the size and on every glyph's place;
// only the drawing of the glyphs is the page's own: the cell font, black on
// white.
'use strict';

const GuwenPicture = (function buildPicture() {
    const kReplacement = '\ufffd';
    const kFallbackName = '古文转换';
    const kNameLength = 8;
    // Line breaks, spaces of every kind, control characters and what a file
    // system refuses in a name.
    const kUnsafeInName = /[\s\p{Cc}\p{Cf}"*/:<>?\\|]/gu;

    // A glyph's bytes are one character, or a lead byte with a partner that
    // cannot pair with it: that draws the replacement character, as the
    // result box shows it.
    function characterOf(bytes) {
        const text = GbkBoundary.decode(bytes);
        return Array.from(text).length === 1 ? text : kReplacement;
    }

    // A browser's canvas may hold fewer pixels than the plan allows: Safari
    // on iPhone and iPad gives at most 16,777,216 (4096 × 4096) and draws
    // nothing on a larger one, where other browsers take the plan's 64
    // million. A canvas that large is therefore read back after its white
    // background: one that kept nothing is this browser's limit, and from
    // then on a picture over that many pixels is refused as over the plan's
    // limits, with its size.
    const kEveryCanvas = 4096 * 4096;
    let canvasLimit = Infinity;

    function tooLargeForCanvas(plan) {
        const message = `图片过大（${plan.width} × ${plan.height} 像素）：这个浏览器的画布至多 ${kEveryCanvas} 像素。`;
        return Object.assign(new Error(message), { refusal: message });
    }

    function canvasHolds(context, plan) {
        if (!context) return false;
        const corner = context.getImageData(plan.width - 1, plan.height - 1, 1, 1).data;
        return corner.every((value) => value === 255);
    }

    // Draws a plan that is ready on a canvas of its size. text is the code
    // page 936 bytes the plan was made from. The faces of the cell font for
    // its characters load first: a character drawn before its face has come
    // would be drawn in another font, out of its cell.
    async function draw(plan, text) {
        const { em, glyphs } = plan;
        const characters = [];
        for (let at = 0; at < glyphs.length; at += 4) {
            const offset = glyphs[at + 2];
            characters.push(characterOf(text.subarray(offset, offset + glyphs[at + 3])));
        }
        const family = await GuwenCellFont.load(`${em}px`, characters.join(''));
        const canvas = document.createElement('canvas');
        canvas.width = plan.width;
        canvas.height = plan.height;
        const context = canvas.getContext('2d', { alpha: false });
        if (context) {
            context.fillStyle = '#fff';
            context.fillRect(0, 0, plan.width, plan.height);
        }
        if (plan.width * plan.height > kEveryCanvas && !canvasHolds(context, plan)) {
            canvas.width = 0;
            canvas.height = 0;
            canvasLimit = kEveryCanvas;
            throw tooLargeForCanvas(plan);
        }
        context.fillStyle = '#000';
        context.font = `${em}px "${family}"`;
        context.textAlign = 'left';
        context.textBaseline = 'alphabetic';
        characters.forEach((character, i) => context.fillText(character, glyphs[4 * i], glyphs[4 * i + 1]));
        return canvas;
    }

    // The PNG of a plan that is ready, as a Blob. The canvas gives its
    // memory back at once: a picture may take 256 MB. A picture the canvas
    // cannot hold rejects with an error whose refusal says so.
    async function makePng(plan, text) {
        const canvas = await draw(plan, text);
        try {
            return await new Promise((resolve, reject) => canvas.toBlob((blob) => {
                if (blob) resolve(blob);
                else reject(new Error('the browser made no PNG'));
            }, 'image/png'));
        } finally {
            canvas.width = 0;
            canvas.height = 0;
        }
    }

    // The file's name: the text's first characters that a file name can
    // hold, or the program's name for a text without any.
    function fileName(text) {
        const name = Array.from(text.replace(kUnsafeInName, '')).slice(0, kNameLength).join('')
            .replace(/^\.+/, '');
        return `${name || kFallbackName}.png`;
    }

    // What the page says of a plan it cannot draw; the empty string for one
    // it can.
    function refusal(plan) {
        if (plan.status === 'empty') return '没有文本，无法生成图片。';
        if (plan.status === 'ready') {
            return plan.width * plan.height > canvasLimit ? tooLargeForCanvas(plan).refusal : '';
        }
        return `图片过大（${plan.width} × ${plan.height} 像素）：每边至多 ${plan.maxSide} 像素，` +
            `总共至多 ${plan.maxPixels} 像素。`;
    }

    return { makePng, fileName, refusal };
})();
