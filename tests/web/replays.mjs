// Every replay in tests/replays, played by the WebAssembly build under node
// exactly as the native replay test plays it: its hash checkpoints must all
// hold (the program stops with status 3 at the first that does not), and the
// trace must show the same outcome: the stage (or the whole game) cleared
// without losing a life.
// Usage: node tests/web/replays.mjs [BUILD_WEB_DIR]
import { spawn } from 'node:child_process';
import { createReadStream, mkdtempSync, readFileSync, readdirSync, rmSync } from 'node:fs';
import { createInterface } from 'node:readline';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const web = path.resolve(process.argv[2] || path.join(root, 'build-web'));
const program = path.join(web, 'node/nupurika.js');
const data = path.join(web, 'node/data');
const scripts = path.join(root, 'tests/replays');

// The --stage a script starts with: stageN and estageN (expert) start at N.
function startStage(file) {
    const m = /^e?stage(\d)\.txt$/.exec(file);
    return m ? Number(m[1]) : 1;
}

function frames(text) {
    const m = /^# frames (\d+)$/m.exec(text);
    return m ? Number(m[1]) : 0;
}

function number(line, key, from = 0) {
    const at = line.indexOf(`"${key}":`, from);
    return at < 0 ? -1 : parseInt(line.slice(at + key.length + 3), 10);
}

// What the trace says happened, counted as the native test counts it. The
// whole game's trace runs to hundreds of megabytes: it is read line by line.
async function outcome(trace) {
    const out = { clears: 0, first: -1, last: -1, fewestLives: 99, ending: 0, clearMs: -1 };
    let wasClear = false;
    for await (const line of createInterface({ input: createReadStream(trace), crlfDelay: Infinity })) {
        if (!line) continue;
        const stage = number(line, 'stage');
        if (out.first < 0) out.first = stage;
        out.last = stage;
        out.ending = Math.max(out.ending, number(line, 'ending_frame'));
        const player = line.indexOf('"player":');
        if (player < 0 || number(line, 'scene') != 2) continue;
        out.fewestLives = Math.min(out.fewestLives, number(line, 'lives', player));
        const clear = line.indexOf('"stage_clear":true', player) >= 0;
        if (clear && !wasClear) {
            ++out.clears;
            if (out.clearMs < 0) out.clearMs = number(line, 'elapsed_ms', player);
        }
        wasClear = clear;
    }
    return out;
}

function run(file, dir) {
    const script = path.join(scripts, file);
    const text = readFileSync(script, 'utf8');
    const trace = path.join(dir, file + '.jsonl');
    const args = ['--no-experimental-fetch', program, '--headless', '--no-render',
        '--frames', String(frames(text)), '--input', script, '--trace', trace,
        '--stage', String(startStage(file)), '--data-dir', data];
    return new Promise((resolve) => {
        const started = Date.now();
        const child = spawn(process.execPath, args, { stdio: ['ignore', 'ignore', 'pipe'] });
        let stderr = '';
        child.stderr.on('data', (chunk) => (stderr += chunk));
        child.on('close', async (status) => {
            const seconds = ((Date.now() - started) / 1000).toFixed(1);
            const problems = [];
            if (frames(text) <= 0) problems.push('no "# frames" line');
            if (status !== 0) problems.push(`status ${status}: ${stderr.trim()}`);
            else {
                const o = await outcome(trace);
                rmSync(trace, { force: true });
                const stage = startStage(file);
                if (o.first != stage) problems.push(`starts at stage ${o.first}, not ${stage}`);
                if (o.fewestLives < 3) problems.push('a life was lost');
                if (file == 'whole_game.txt') {
                    if (o.clears != 4) problems.push(`${o.clears} clears, not 4`);
                    if (o.last != 5) problems.push(`ends at stage ${o.last}, not 5`);
                    if (o.ending <= 0) problems.push('the ending never began');
                } else {
                    if (o.clears != 1) problems.push(`${o.clears} clears, not 1`);
                    if (o.last != stage + 1) problems.push('the clear never handed over');
                    if (o.clearMs < 0 || o.clearMs >= 120000) problems.push(`clear at ${o.clearMs} ms`);
                }
            }
            resolve({ file, seconds, problems });
        });
    });
}

const files = readdirSync(scripts).filter((f) => f.endsWith('.txt')).sort();
const dir = mkdtempSync(path.join(tmpdir(), 'nupurika-web-replays-'));
const results = [];
// Two at a time, the longest first: the machine has two cores.
const queue = [...files].sort((a, b) => (a == 'whole_game.txt' ? -1 : b == 'whole_game.txt' ? 1 : 0));
await Promise.all([0, 1].map(async () => {
    while (queue.length) results.push(await run(queue.shift(), dir));
}));
rmSync(dir, { recursive: true, force: true });
let failed = 0;
for (const r of results.sort((a, b) => a.file.localeCompare(b.file))) {
    console.log(`${r.problems.length ? 'FAIL' : 'ok  '} ${r.file} (${r.seconds} s)`);
    for (const p of r.problems) console.log(`     ${p}`);
    failed += r.problems.length ? 1 : 0;
}
if (files.length == 0) { console.log('no replays found'); failed = 1; }
console.log(`${files.length - failed}/${files.length} replays hold their checkpoints in the WebAssembly build`);
process.exit(failed ? 1 : 0);
