// Each command on the page against the desktop window for the same input:
// the table of command_cases.js runs on both, and the result boxes must hold
// the same text and the same code page 936 bytes, and so must the source
// boxes, which the text tools change. Also the form's start state, the
// custom separator's box, the options beyond the form and the text tools'
// undo.
'use strict';

const assert = require('node:assert/strict');
const cases = require('./command_cases.js');
const { openPage, runChecks } = require('./harness.js');
const { desktopResults } = require('./oracle.js');

// Sets the form as a user would and presses the commands.
async function runCase(page, input) {
    if ('source' in input) await page.fill('#编辑框1', input.source);
    if ('result' in input) await page.fill('#编辑框2', input.result);
    if ('perColumn' in input) await page.fill('#编辑框3', input.perColumn);
    for (const [key, id] of [['traditional', '选择框3'], ['removeSpaces', '选择框1'], ['fullWidth', '选择框2'],
        ['verticalPunctuation', '竖排标点'], ['byLine', '按行分列'], ['removePunctuation', '去除标点']]) {
        if (key in input) await page.setChecked(`#${id}`, input[key]);
    }
    if ('blockColumns' in input) await page.selectOption('#每块列数', String(input.blockColumns));
    if (input.separator === 'currency') await page.click('#单选框2');
    if (input.separator === 'custom') {
        await page.click('#编辑框4');
        await page.fill('#编辑框4', input.custom);
    }
    const buttons = {
        convert: '#转换', slant: '#斜字', decorate: '#美化',
        simplified: '#转为简体', traditional: '#转为繁体', lines: '#竖排转横排',
    };
    for (const command of input.commands) await page.click(buttons[command]);
    return page.evaluate(() => {
        const box = (id) => {
            const text = document.getElementById(id).value;
            const bytes = GbkBoundary.encode(text.replace(/\n/g, '\r\n'));
            return { text, bytes: Array.from(bytes, (b) => b.toString(16).padStart(2, '0')).join('') };
        };
        const result = box('编辑框2');
        const source = box('编辑框1');
        return { text: result.text, bytes: result.bytes, sourceText: source.text, sourceBytes: source.bytes };
    });
}

// The options beyond the form are remembered in the browser; every case
// starts from the start state, as the window's oracle does.
async function freshPage(session) {
    await session.page.evaluate(() => localStorage.clear());
    await session.page.reload();
    await session.page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
}

runChecks({
    async 'every command gives the desktop window\'s result'() {
        const expected = desktopResults(cases.map(({ name, ...input }) => input));
        assert.equal(expected.length, cases.length);
        const session = await openPage();
        const failures = [];
        for (const [i, input] of cases.entries()) {
            await freshPage(session);
            const actual = await runCase(session.page, input);
            // The window's box joins lines with a bare line feed, like a
            // textarea's value.
            if (['text', 'bytes', 'sourceText', 'sourceBytes'].some((key) => actual[key] !== expected[i][key])) {
                failures.push(`${input.name}:\n  desktop ${JSON.stringify(expected[i])}\n  page    ${JSON.stringify(actual)}`);
            }
        }
        assert.deepEqual(failures, []);
        // A case that changes nothing must not pass by accident: most cases
        // do write the result box.
        assert.ok(expected.filter((r) => r.text !== '' && r.text !== '旧的结果').length >= 15);
        await session.close();
    },

    async 'start state is the window\'s'() {
        const session = await openPage();
        const state = await session.page.evaluate(() => {
            const $ = (id) => document.getElementById(id);
            const labelOf = (id) => $(id).parentElement.textContent.trim();
            return {
                title: document.title,
                focus: document.activeElement.id,
                texts: ['编辑框1', '编辑框2', '编辑框3', '编辑框4'].map((id) => $(id).value),
                checked: ['选择框1', '选择框2', '选择框3', '单选框1', '单选框2', '单选框3'].map((id) => $(id).checked),
                checkLabels: ['选择框1', '选择框2', '选择框3', '单选框1', '单选框2', '单选框3'].map(labelOf),
                labels: ['标签1', '标签2', '标签3'].map((id) => $(id).textContent),
                buttons: ['转换', '斜字', '按钮2', '按钮3', '美化'].map((id) => $(id).textContent),
                customEnabled: !$('编辑框4').disabled,
            };
        });
        assert.deepEqual(state, {
            title: 'Tavrin古文转换',
            focus: '编辑框1',
            texts: ['', '', '5', ''],
            checked: [false, true, true, true, false, false],
            checkLabels: ['去除空格', '全角', '繁体', '↑型', '¤型', '自定义'],
            labels: ['欲转换文本：', '每列字数：', '转换后文本：'],
            buttons: ['古文转换', '生成斜字', '粘贴到上', '复制以上', '美化'],
            customEnabled: true,
        });
        await session.close();
    },

    async 'clicking into the custom box chooses it; choosing the arrow again uses the arrow'() {
        const session = await openPage();
        const { page } = session;
        await page.fill('#编辑框4', '★');
        await page.fill('#编辑框2', '白');
        const checked = () => page.evaluate(() => ['单选框1', '单选框2', '单选框3'].map((id) => document.getElementById(id).checked));
        assert.deepEqual(await checked(), [false, false, true], 'focus on the custom box checks 自定义');
        await page.click('#单选框1');
        assert.deepEqual(await checked(), [true, false, false]);
        assert.equal(await page.isEnabled('#编辑框4'), true, 'the custom box stays enabled');
        await page.click('#美化');
        assert.equal(await page.inputValue('#编辑框2'), '↑白↑\n');
        await session.close();
    },

    async 'the options beyond the form start off, are set apart and are remembered'() {
        const session = await openPage();
        const { page } = session;
        const state = () => page.evaluate(() => ({
            checked: ['竖排标点', '按行分列'].map((id) => document.getElementById(id).checked),
            legend: document.querySelector('.extras legend').textContent,
            insideExtras: ['竖排标点', '按行分列'].map((id) => document.getElementById(id).closest('.extras') !== null),
            placeholder: document.getElementById('编辑框3').placeholder,
        }));
        assert.deepEqual(await state(), { checked: [false, false], legend: '竖排选项', insideExtras: [true, true], placeholder: '' });
        await page.check('#按行分列');
        assert.equal((await state()).placeholder, 'auto');
        await page.reload();
        await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
        assert.deepEqual((await state()).checked, [false, true]);
        assert.equal((await state()).placeholder, 'auto');
        await page.fill('#编辑框1', '静夜思\n床前明月光');
        await page.fill('#编辑框3', '');
        await page.click('#转换');
        assert.equal(await page.inputValue('#编辑框2'), '床靜\n前夜\n明思\n月  \n光  \n');
        await session.close();
    },

    async 'the options 去除标点 and 每块列数 start off and are remembered'() {
        const session = await openPage();
        const { page } = session;
        const state = () => page.evaluate(() => ({
            removePunctuation: document.getElementById('去除标点').checked,
            blockColumns: document.getElementById('每块列数').value,
            choices: Array.from(document.getElementById('每块列数').options, (option) => option.textContent),
            insideExtras: ['去除标点', '每块列数'].map((id) => document.getElementById(id).closest('.extras') !== null),
            label: document.getElementById('每块列数').labels[0].textContent,
        }));
        assert.deepEqual(await state(), {
            removePunctuation: false,
            blockColumns: '',
            choices: ['不分块', '8', '10', '12', '15', '20'],
            insideExtras: [true, true],
            label: '每块列数：',
        });
        await page.check('#去除标点');
        await page.selectOption('#每块列数', '8');
        await page.reload();
        await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
        assert.deepEqual(await state(), {
            removePunctuation: true,
            blockColumns: '8',
            choices: ['不分块', '8', '10', '12', '15', '20'],
            insideExtras: [true, true],
            label: '每块列数：',
        });
        // Both in force after the reload: nine characters, one a column, in
        // a block of eight and one of the rest; the punctuation gone first.
        await page.fill('#编辑框1', '一二三，四五六七八。九');
        await page.fill('#编辑框3', '1');
        await page.uncheck('#选择框3');
        await page.click('#转换');
        assert.equal(await page.inputValue('#编辑框2'), '八七六五四三二一\n\n              九\n');
        // A kept number that is not offered any more reads as 不分块.
        await page.evaluate(() => localStorage.setItem('guwen.blockColumns', '9'));
        await page.reload();
        await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
        assert.equal((await state()).blockColumns, '');
        await session.close();
    },

    // Each tool replaces the whole text in one edit, which one Ctrl+Z in
    // the box takes back and Ctrl+Shift+Z brings again.
    async 'the text tools replace the source box in one step of its undo'() {
        const session = await openPage();
        const { page } = session;
        for (const [button, before, after] of [
            ['#转为简体', '這個國家\n「體育」', '这个国家\n‘体育’'],
            ['#转为繁体', '这个国家', '這個國家'],
            ['#竖排转横排', '疑床静\n是前夜\n地明思\n上月\n霜光', '静夜思\n床前明月光\n疑是地上霜\n'],
        ]) {
            await page.fill('#编辑框1', before);
            await page.click(button);
            assert.equal(await page.inputValue('#编辑框1'), after, button);
            assert.equal(await page.isHidden('#恢复原文'), true, 'the browser\'s own undo serves');
            await page.focus('#编辑框1');
            await page.keyboard.press('Control+Z');
            assert.equal(await page.inputValue('#编辑框1'), before, `${button}, undone`);
            await page.keyboard.press('Control+Shift+Z');
            assert.equal(await page.inputValue('#编辑框1'), after, `${button}, redone`);
        }
        await session.close();
    },

    // A browser that cannot type the text in gets it set, and a button that
    // gives the text before back until the box is edited again.
    async 'without the editing command a button restores the text before'() {
        const session = await openPage();
        const { page } = session;
        await page.evaluate(() => {
            document.execCommand = () => false;
        });
        await page.fill('#编辑框1', '這個國家');
        await page.click('#转为简体');
        assert.equal(await page.inputValue('#编辑框1'), '这个国家');
        assert.equal(await page.isVisible('#恢复原文'), true);
        await page.click('#恢复原文');
        assert.equal(await page.inputValue('#编辑框1'), '這個國家');
        assert.equal(await page.isHidden('#恢复原文'), true);
        await page.click('#转为简体');
        await page.focus('#编辑框1');
        await page.keyboard.type('了');
        assert.equal(await page.isHidden('#恢复原文'), true, 'typing forgets the text before');
        await session.close();
    },

    async 'a double click on 美化 decorates once'() {
        const session = await openPage();
        const { page } = session;
        await page.fill('#编辑框2', '白');
        await page.dblclick('#美化');
        assert.equal(await page.inputValue('#编辑框2'), '↑白↑\n');
        await session.close();
    },
});
