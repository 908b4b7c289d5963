// SPDX-FileCopyrightText: 2026 Kravelon developers
// SPDX-License-Identifier: MIT

// The page's behaviour, as the window's: the section kinds relabel the section box, a
// material pick writes the modulus, a scheme press shows the core's warning in a box or
// its result in the bottom row. Every number and warning is the core's (kravelon_core.wasm);
// every text, and the rows of the rules applied here, window_facts' (facts.mjs and
// index.html, written by page_facts).
import facts from './facts.mjs';
import { loadCore, Section } from './kravelon_core.mjs';

const control = (id) => document.getElementById(id);
const sectionButtons = [control('Option1(0)'), control('Option1(1)')];
const textBoxes = ['txtDiamInert', 'txtThick', 'txtModYunga', 'txtLength', 'txtResult'].map(control);

// The decimal separator of the browser's language; the core reads and writes with it.
function decimalSeparator() {
    const language = navigator.languages?.[0] ?? navigator.language;
    const part = new Intl.NumberFormat(language).formatToParts(0.5).find((p) => p.type === 'decimal');
    return part?.value ?? '.';
}
const separator = decimalSeparator();

// The core loads while the page is already shown; a press made before it is ready is done
// once it is, in the order pressed.
let core = null;
const pending = [];
function whenReady(work) {
    if (core) {
        work();
    } else {
        pending.push(work);
    }
}
loadCore().then((loaded) => {
    core = loaded;
    document.documentElement.dataset.core = 'ready';
    performance.mark('kravelon-core-ready');
    for (const work of pending.splice(0)) {
        work();
    }
}, (error) => console.error('kravelon: the core did not load:', error));

// Speaks TEXT through the live region. Chromium tells screen readers of a live region only
// when its text changes, and Orca 43 drops a text equal to the one before it: so every other
// time the text ends in a no-break space, which no voice speaks, and the same result twice
// is news twice.
let spokenWithSpace = false;
function say(text) {
    spokenWithSpace = !spokenWithSpace;
    control('announcement').textContent = spokenWithSpace ? `${text}\u00a0` : text;
}

// ---- Text boxes ----------------------------------------------------------------

const lastText = new Map(textBoxes.map((box) => [box, box.value]));

function setText(box, text) {
    box.value = text;
    lastText.set(box, text);
}

function wouldPassLimit(box, incoming) {
    const selected = (box.selectionEnd ?? 0) - (box.selectionStart ?? 0);
    return box.value.length - selected + incoming.length > facts.textLimit;
}

function guardLimit(box) {
    box.addEventListener('paste', (event) => {
        if (wouldPassLimit(box, event.clipboardData?.getData('text/plain') ?? '')) {
            event.preventDefault();
        }
    });
    box.addEventListener('beforeinput', (event) => {
        if (!event.inputType.startsWith('insert')) {
            return;
        }
        const incoming = event.data ?? event.dataTransfer?.getData('text/plain') ?? '';
        if (wouldPassLimit(box, incoming)) {
            event.preventDefault();
        }
    });
    // Any way in that the checks above did not see: the box goes back to its last text.
    box.addEventListener('input', () => {
        if (box.value.length > facts.textLimit) {
            box.value = lastText.get(box);
        } else {
            lastText.set(box, box.value);
        }
    });
}
textBoxes.forEach(guardLimit);

// ---- Message boxes -------------------------------------------------------------

const messageBox = control('messageBox');
let opener = null;

// Shows the modal box: TITLE, then TEXT's lines (joined with carriage returns), then OK.
// Closing it gives the focus back to OPENED_BY.
function showMessage(title, text, openedBy, warning) {
    control('messageTitle').textContent = title;
    control('messageText').replaceChildren(...text.split('\r').map((line) => {
        const paragraph = document.createElement('p');
        paragraph.textContent = line;
        return paragraph;
    }));
    messageBox.setAttribute('role', warning ? 'alertdialog' : 'dialog');
    messageBox.classList.toggle('warning', warning);
    opener = openedBy;
    messageBox.showModal();
    control('messageOk').focus();
}

messageBox.addEventListener('close', () => {
    opener?.focus();
    opener = null;
});
control('messageOk').addEventListener('click', () => messageBox.close());
messageBox.addEventListener('keydown', (event) => {
    if (event.key === 'Enter') {
        event.preventDefault();
        messageBox.close();
    }
});

// ---- The window's handlers -------------------------------------------------------

// The section box's two lines: a symbol label, a text box, a unit label.
const sectionLines = [['Label6(0)', 'txtDiamInert', 'Label2'], ['Label6(1)', 'txtThick', 'Label3']];

function showSection(section) {
    const view = facts.sectionViews[section];
    control('Label1(0)').textContent = view.heading;
    view.lines.forEach((line, i) => {
        const [symbol, box, unit] = sectionLines[i].map(control);
        box.hidden = !line.boxShown;
        box.inputMode = line.typedWithExponent ? 'text' : 'decimal'; // e and + need letters
        box.setAttribute('aria-label', line.boxName);
        symbol.textContent = line.symbol;
        symbol.hidden = !line.labelsShown;
        unit.textContent = line.unit;
        unit.hidden = !line.labelsShown;
    });
    say(view.spoken);
}

function fillModulus() {
    const fill = facts.modulusFills[control('cmbMaterial').selectedIndex - 1]; // the placeholder is no row
    if (fill !== undefined) {
        setText(control('txtModYunga'), fill.modulus);
        say(fill.spoken);
    }
}

function chosenSection() {
    const chosen = sectionButtons.findIndex((button) => button.checked);
    return chosen < 0 ? Section.None : facts.optionSections[chosen];
}

function calculate(input, pressed) {
    const outcome = core.calculate(input);
    if (outcome.warning !== undefined) {
        showMessage(facts.warningTitle, outcome.warning, pressed, true);
        return;
    }
    const result = control('txtResult');
    setText(result, outcome.value);
    result.scrollLeft = 0;
    control('Label7').textContent = outcome.symbol;
    control('Label8').textContent = outcome.unit;
    result.setAttribute('aria-label', core.resultName(outcome.unit));
    say(core.spokenResult(outcome.symbol, outcome.value, outcome.unit));
    reported = input;
    showReport();
    performance.mark('kravelon-result');
}

sectionButtons.forEach((button, option) => {
    // A click comes with every choice, by pointer or by arrow key, and with a click on
    // the chosen kind; the window relabels the section box for each.
    button.addEventListener('click', () => {
        if (button.checked) {
            showSection(facts.optionSections[option]);
        }
    });
});

control('cmbMaterial').addEventListener('change', fillModulus);

// The markup holds a button for each of the core's schemes, Command1(0) first.
const schemeButtons = [...document.querySelectorAll('button.scheme')];

function press(scheme) {
    // The boxes as they are at the press, whenever the core answers.
    const input = {
        section: chosenSection(),
        scheme,
        diamInert: control('txtDiamInert').value,
        thick: control('txtThick').value,
        modulus: control('txtModYunga').value,
        length: control('txtLength').value,
        separator,
    };
    whenReady(() => calculate(input, schemeButtons[scheme]));
}
schemeButtons.forEach((button, scheme) => button.addEventListener('click', () => press(scheme)));

control('Command2').addEventListener('click', (event) =>
    showMessage(facts.aboutTitle, facts.aboutText, event.currentTarget, false));
control('Command3').addEventListener('click', (event) =>
    showMessage(facts.helpTitle, facts.helpText, event.currentTarget, false));

// On a phone the result stays in a bar on the bottom edge. A control focused from the
// keyboard, or a box the on-screen keyboard types into, is brought clear of it: Chromium
// does so by itself (scroll-padding-bottom), Firefox leaves a control that is partly in view
// where it is.
document.addEventListener('focusin', (event) => {
    const bar = control('txtResult').parentElement;
    const focused = event.target;
    if (getComputedStyle(bar).position !== 'fixed' || bar.contains(focused) || !focused.matches(':focus-visible')) {
        return;
    }
    if (focused.getBoundingClientRect().bottom > bar.getBoundingClientRect().top) {
        focused.scrollIntoView({ block: 'nearest' });
    }
});

// ---- The report -------------------------------------------------------------------

// The inputs of the last press that gave a result: the report describes them, not the
// boxes as they are now, and only σпц and n are read afresh.
let reported = null;
const reportBoxes = [control('txtSigmaPc'), control('txtSafety')];
reportBoxes.forEach((box) => {
    lastText.set(box, box.value);
    guardLimit(box);
    box.addEventListener('input', showReport);
});

// The fragment of a link to a calculation: the section kind, the four boxes, the scheme and
// the two optional boxes. Nothing of it goes to a server.
const linkKeys = { section: 's', diamInert: 'd', thick: 't', modulus: 'e', length: 'l', scheme: 'k',
                   sigmaPc: 'p', safety: 'n' };
// The boxes whose texts a link holds.
const linkBoxes = { diamInert: 'txtDiamInert', thick: 'txtThick', modulus: 'txtModYunga', length: 'txtLength',
                    sigmaPc: 'txtSigmaPc', safety: 'txtSafety' };

function linkTo(input) {
    const fields = { ...input, sigmaPc: reportBoxes[0].value, safety: reportBoxes[1].value };
    const params = new URLSearchParams(Object.entries(linkKeys).map(([name, key]) => [key, String(fields[name])]));
    return new URL(`#${params}`, location.href).href;
}

function showReport() {
    if (!reported) {
        return;
    }
    const made = core.report(reported, separator, reportBoxes[0].value, reportBoxes[1].value);
    control('txtReport').textContent = made.text;
    control('lnkReport').href = linkTo(reported);
    const result = control('txtResult');
    result.title = made.verdict;
    control('result-verdict').textContent = made.verdict;
    result.setAttribute('aria-describedby', 'result-verdict');
    control('report').hidden = false;
}

// The calculation a fragment holds, or null for one that is malformed or out of range.
function linked(fragment) {
    const params = new URLSearchParams(fragment);
    const names = Object.fromEntries(Object.entries(linkKeys).map(([name, key]) => [key, name]));
    const fields = {};
    for (const [key, text] of params) {
        const name = names[key];
        if (name === undefined || name in fields || text.length > facts.textLimit) {
            return null;
        }
        fields[name] = text;
    }
    if (Object.keys(fields).length !== Object.keys(linkKeys).length) {
        return null; // a link the page made holds every key
    }
    const option = facts.optionSections.findIndex((section) => String(section) === fields.section);
    const scheme = /^[0-9]{1,2}$/.test(fields.scheme) ? Number(fields.scheme) : -1;
    if (option < 0 || scheme >= schemeButtons.length || scheme < 0) {
        return null;
    }
    return { option, scheme, ...Object.fromEntries(Object.keys(linkBoxes).map((name) => [name, fields[name]])) };
}

// Opening a link to a calculation fills the boxes and presses its scheme, as a user would.
function openLink() {
    const calculation = location.hash.length > 1 ? linked(location.hash.slice(1)) : null;
    if (!calculation) {
        return;
    }
    sectionButtons[calculation.option].checked = true;
    showSection(facts.optionSections[calculation.option]);
    for (const [name, box] of Object.entries(linkBoxes)) {
        setText(control(box), calculation[name]);
    }
    press(calculation.scheme);
}
openLink();
window.addEventListener('hashchange', openLink);

// The whole report as plain text on the clipboard; where the asynchronous clipboard is
// refused, the copy command of the document, with the text handed to its copy event.
function copyByCommand(text) {
    const handOver = (event) => {
        event.clipboardData.setData('text/plain', text);
        event.preventDefault();
    };
    document.addEventListener('copy', handOver, { once: true });
    try {
        document.execCommand('copy');
    } finally {
        document.removeEventListener('copy', handOver);
    }
}
control('cmdCopyReport').addEventListener('click', () => {
    const text = control('txtReport').textContent;
    if (!navigator.clipboard?.writeText) {
        copyByCommand(text);
        return;
    }
    navigator.clipboard.writeText(text).catch(() => copyByCommand(text));
});

control('cmdPrintReport').addEventListener('click', () => window.print());
// The browser's own print prints the report too, open.
window.addEventListener('beforeprint', () => {
    if (reported) {
        control('report').open = true;
    }
});

// ---- Offline ---------------------------------------------------------------------

// The service worker keeps every file of the page, for use without the network.
async function keepOffline() {
    if (!('serviceWorker' in navigator)) {
        return;
    }
    await navigator.serviceWorker.register('sw.js');
    await navigator.serviceWorker.ready;
    document.documentElement.dataset.offline = 'ready';
}
window.addEventListener('load', () => {
    keepOffline().catch((error) => console.error('kravelon: no offline copy:', error));
});
