// The window's commands on the page. Every command reads the controls, calls
// at most one layout of the engine and writes its result into the result
// box; like the window it reports nothing, and where the engine gives no
// result the page stays as it was. Only a text that needs more memory than
// the browser gives is said, in the status line under the result box; the
// page stays as it was then too, and works on for smaller texts. Texts reach the engine as code page 936
// bytes with CR LF line breaks, through the same boundary rules as the
// desktop (gbk_boundary.js).
'use strict';

(function startPage() {
    const byId = (id) => document.getElementById(id);
    const form = {
        source: byId('编辑框1'),
        result: byId('编辑框2'),
        charsPerColumn: byId('编辑框3'),
        customSeparator: byId('编辑框4'),
        convert: byId('转换'),
        slant: byId('斜字'),
        decorate: byId('美化'),
        paste: byId('按钮2'),
        copy: byId('按钮3'),
        removeSpaces: byId('选择框1'),
        fullWidth: byId('选择框2'),
        traditional: byId('选择框3'),
        verticalPunctuation: byId('竖排标点'),
        byLine: byId('按行分列'),
        removePunctuation: byId('去除标点'),
        blockColumns: byId('每块列数'),
        toSimplified: byId('转为简体'),
        toTraditional: byId('转为繁体'),
        readColumns: byId('竖排转横排'),
        restoreSource: byId('恢复原文'),
        arrowSeparator: byId('单选框1'),
        currencySeparator: byId('单选框2'),
        customChoice: byId('单选框3'),
        savePicture: byId('保存图片'),
        copyPicture: byId('复制图片'),
        sharePicture: byId('分享图片'),
        pictureStatus: byId('图片提示'),
    };
    const codec = GbkBoundary;
    const arrow = Uint8Array.of(0xa1, 0xfc);
    const currency = Uint8Array.of(0xa1, 0xe8);
    // An em of 32 pixels, the same picture as the window's and the command
    // line's by default.
    const kPictureScale = 1;

    // A box's text as the engine sees it: every line break is CR LF.
    function readBox(box) {
        return codec.encode(box.value.replace(/\r\n|\r|\n/g, '\r\n'));
    }

    // Tells the box's watchers, as typing would, that its text changed.
    function writeBox(box, bytes) {
        box.value = codec.decode(bytes);
        box.dispatchEvent(new Event('input'));
    }

    function chooseSeparator() {
        if (form.arrowSeparator.checked) return arrow;
        if (form.currencySeparator.checked) return currency;
        if (form.customChoice.checked) return readBox(form.customSeparator);
        return null;
    }

    const kNoMemory = '文本太长，本机内存不足。';
    const say = (message) => {
        form.pictureStatus.textContent = message;
    };

    // Runs a command once the engine can take it (at once, but after a text
    // that was too long). A text the browser cannot hold, on its way to the
    // engine or back, is said; nothing else changes.
    function guarded(engine, command) {
        const report = (error) => {
            if (!(error instanceof GuwenMemoryError) && !(error instanceof RangeError)) throw error;
            say(kNoMemory);
        };
        const attempt = (args) => {
            try {
                return Promise.resolve(command(...args)).catch(report);
            } catch (error) {
                report(error);
                return Promise.resolve();
            }
        };
        return (...args) => {
            const renewal = engine.renewal();
            return renewal ? renewal.then(() => attempt(args)) : attempt(args);
        };
    }

    function commands(engine) {
        return {
            runColumnConversion() {
                const result = engine.convertToColumns(readBox(form.source), {
                    charsPerColumn: engine.parseInteger(readBox(form.charsPerColumn)),
                    traditional: form.traditional.checked,
                    removeSpaces: form.removeSpaces.checked,
                    fullWidth: form.fullWidth.checked,
                    verticalPunctuation: form.verticalPunctuation.checked,
                    byLine: form.byLine.checked,
                    removePunctuation: form.removePunctuation.checked,
                    // "" (不分块) is 0, no blocks.
                    blockColumns: Number(form.blockColumns.value),
                });
                if (result) writeBox(form.result, result);
            },
            runSlantedText() {
                const result = engine.makeSlantedText(readBox(form.source));
                if (result) writeBox(form.result, result);
            },
            runDecoration() {
                const separator = chooseSeparator();
                if (!separator || separator.length === 0) return;
                const result = engine.decorateLines(readBox(form.result), separator);
                if (result) writeBox(form.result, result);
            },
        };
    }

    // The source box's whole text replaced as one edit. Typed in through the
    // browser's editing command, it is one step of the box's own undo
    // (Ctrl+Z). Where the browser does not type it so, the text is set
    // directly, and a button gives the text before back until the box is
    // edited again.
    let textBefore = null;
    function forgetTextBefore() {
        textBefore = null;
        form.restoreSource.hidden = true;
    }
    function replaceSource(bytes) {
        const before = form.source.value;
        const text = codec.decode(bytes).replace(/\r\n|\r/g, '\n');
        if (text === before) return;
        form.source.focus();
        form.source.select();
        let typed = false;
        try {
            typed = document.execCommand('insertText', false, text) && form.source.value === text;
        } catch (error) {
            typed = false;
        }
        if (typed) return;
        form.source.value = text;
        form.source.dispatchEvent(new Event('input'));
        textBefore = before;
        form.restoreSource.hidden = false;
    }
    function restoreSource() {
        if (textBefore === null) return;
        form.source.value = textBefore;
        // Which forgets the text before, and hides the button.
        form.source.dispatchEvent(new Event('input'));
        form.source.focus();
    }

    // "转为简体", "转为繁体" and "竖排转横排" (one line a column): the source
    // box's text in place; no result leaves it as it was.
    function sourceCommands(engine) {
        const inPlace = (tool) => () => {
            const result = tool(readBox(form.source));
            if (result) replaceSource(result);
        };
        return {
            simplifySource: inPlace((text) => engine.toSimplified(text)),
            traditionalizeSource: inPlace((text) => engine.toTraditional(text)),
            readSourceColumns: inPlace((text) => engine.readColumnsAsLines(text, false)),
        };
    }

    function bindSourceTools(run) {
        form.toSimplified.addEventListener('click', run.simplifySource);
        form.toTraditional.addEventListener('click', run.traditionalizeSource);
        form.readColumns.addEventListener('click', run.readSourceColumns);
    }

    // The clipboard's text up to its first NUL, through the boundary; the
    // empty text when it holds none or cannot be read.
    async function pasteSource() {
        let text = '';
        try {
            text = await navigator.clipboard.readText();
        } catch (error) {
            text = '';
        }
        const nul = text.indexOf('\0');
        if (nul >= 0) text = text.slice(0, nul);
        writeBox(form.source, codec.encode(text));
    }

    // The result box's text with CR LF line breaks, as the desktop puts it.
    async function copyResult() {
        try {
            await navigator.clipboard.writeText(codec.decode(readBox(form.result)));
        } catch (error) {
            // The clipboard stays as it was, as when it cannot be opened.
        }
    }

    // The result box's picture, from the engine's plan. A plan that cannot
    // be drawn (no text, over the limits) is said under the buttons and
    // makes no picture.
    // A picture the browser's canvas turned out unable to hold is refused in
    // the words of a plan over the limits.
    const pictureFailure = (made, otherwise) => made.then(() => otherwise, (error) => error.refusal || otherwise);

    function pictureCommands(engine) {
        // The picture to make, or null once the reason is said.
        function planPicture() {
            const text = readBox(form.result);
            const plan = engine.layOutPicture(text, kPictureScale);
            const refusal = GuwenPicture.refusal(plan);
            say(refusal);
            if (refusal) return null;
            return { png: () => GuwenPicture.makePng(plan, text), name: GuwenPicture.fileName(form.result.value) };
        }
        return {
            async savePicture() {
                const picture = planPicture();
                if (!picture) return;
                let png;
                try {
                    png = await picture.png();
                } catch (error) {
                    say(error.refusal || '无法生成图片。');
                    return;
                }
                const address = URL.createObjectURL(png);
                const link = document.createElement('a');
                link.href = address;
                link.download = picture.name;
                link.click();
                // The download has its copy by then.
                setTimeout(() => URL.revokeObjectURL(address), 30000);
            },
            async copyPicture() {
                const picture = planPicture();
                if (!picture) return;
                // The item takes the PNG to come, so that the browser still
                // counts the write as the click's.
                const png = picture.png();
                try {
                    await navigator.clipboard.write([new ClipboardItem({ 'image/png': png })]);
                    say('');
                } catch (error) {
                    say(await pictureFailure(png, '无法复制图片。'));
                }
            },
            async sharePicture() {
                const picture = planPicture();
                if (!picture) return;
                try {
                    const file = new File([await picture.png()], picture.name, { type: 'image/png' });
                    await navigator.share({ files: [file] });
                } catch (error) {
                    // Closing the share sheet is no failure.
                    if (error.name !== 'AbortError') say(error.refusal || '无法分享图片。');
                }
            },
        };
    }

    // Copying a picture and sharing it as a file are offered only where the
    // browser can; saving works everywhere.
    function canCopyPicture() {
        if (!navigator.clipboard || !navigator.clipboard.write || typeof ClipboardItem !== 'function') return false;
        return typeof ClipboardItem.supports !== 'function' || ClipboardItem.supports('image/png');
    }

    function canSharePicture() {
        try {
            const file = new File([new Uint8Array(0)], 'a.png', { type: 'image/png' });
            return Boolean(navigator.share && navigator.canShare && navigator.canShare({ files: [file] }));
        } catch (error) {
            return false;
        }
    }

    function bindPictures(run) {
        form.copyPicture.hidden = !canCopyPicture();
        form.sharePicture.hidden = !canSharePicture();
        const buttons = [form.savePicture, form.copyPicture, form.sharePicture];
        const enable = () => {
            for (const button of buttons) button.disabled = form.result.value === '';
            form.pictureStatus.textContent = '';
        };
        form.result.addEventListener('input', enable);
        enable();
        form.savePicture.addEventListener('click', run.savePicture);
        form.copyPicture.addEventListener('click', run.copyPicture);
        form.sharePicture.addEventListener('click', run.sharePicture);
    }

    function selectCustomSeparator() {
        form.currencySeparator.checked = false;
        form.arrowSeparator.checked = false;
        form.customChoice.checked = true;
    }

    function enableCustomSeparator() {
        if (form.customChoice.checked) form.customSeparator.disabled = false;
    }

    function bind(run) {
        form.convert.addEventListener('click', run.runColumnConversion);
        form.slant.addEventListener('click', run.runSlantedText);
        // The link acts on the press of the left button, not on the release;
        // the second press of a double click does nothing. From the keyboard
        // it acts on a click that no pointer made.
        form.decorate.addEventListener('mousedown', (event) => {
            if (event.button === 0 && event.detail < 2) run.runDecoration();
        });
        form.decorate.addEventListener('click', (event) => {
            if (event.detail === 0) run.runDecoration();
        });
    }

    // The options beyond the window's form are remembered in the browser;
    // where it keeps nothing (a private window, storage turned off), they
    // start off each time. With one column per line an empty
    // characters-per-column (or "auto") takes the longest line, which the
    // box's placeholder says.
    function rememberExtraOptions() {
        const keys = {
            verticalPunctuation: 'guwen.verticalPunctuation',
            byLine: 'guwen.byLine',
            removePunctuation: 'guwen.removePunctuation',
        };
        const showAuto = () => {
            form.charsPerColumn.placeholder = form.byLine.checked ? 'auto' : '';
        };
        for (const [name, key] of Object.entries(keys)) {
            try {
                form[name].checked = globalThis.localStorage.getItem(key) === 'true';
            } catch (error) {
                form[name].checked = false;
            }
            form[name].addEventListener('change', () => {
                try {
                    globalThis.localStorage.setItem(key, String(form[name].checked));
                } catch (error) {
                    // Not remembered, but in force for this visit.
                }
                showAuto();
            });
        }
        showAuto();
        rememberBlockColumns();
    }

    // A kept value that is no longer among the choices leaves 不分块.
    function rememberBlockColumns() {
        const key = 'guwen.blockColumns';
        const choices = Array.from(form.blockColumns.options, (option) => option.value);
        try {
            const kept = globalThis.localStorage.getItem(key);
            if (kept !== null && choices.includes(kept)) form.blockColumns.value = kept;
        } catch (error) {
            // Nothing kept: 不分块.
        }
        form.blockColumns.addEventListener('change', () => {
            try {
                globalThis.localStorage.setItem(key, form.blockColumns.value);
            } catch (error) {
                // Not remembered, but in force for this visit.
            }
        });
    }

    rememberExtraOptions();
    form.customChoice.addEventListener('click', enableCustomSeparator);
    form.customSeparator.addEventListener('focus', selectCustomSeparator);
    form.paste.addEventListener('click', pasteSource);
    form.copy.addEventListener('click', copyResult);
    form.restoreSource.addEventListener('click', restoreSource);
    form.source.addEventListener('input', forgetTextBefore);
    form.source.focus();

    // The page is ready for its tests once the engine has loaded.
    globalThis.guwenPageReady = loadGuwenEngine(createGuwenEngine).then((engine) => {
        const guard = (run) => Object.fromEntries(Object.entries(run)
            .map(([name, command]) => [name, guarded(engine, command)]));
        bind(guard(commands(engine)));
        bindPictures(guard(pictureCommands(engine)));
        bindSourceTools(guard(sourceCommands(engine)));
        globalThis.guwenEngine = engine;
        document.documentElement.dataset.ready = 'true';
    });
})();
