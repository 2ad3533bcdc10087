// The page around the game: where its picture goes, fullscreen, touch
// controls, messages for whatever keeps the game from running, and the hook
// the tests start the program through (window.nupurikaTest, set before the
// page loads: {args: [...], files: {path: text}}).
'use strict';
var stage = document.getElementById('stage');
var canvas = document.getElementById('canvas');
var message = document.getElementById('message');
var output = []; // the program's standard output and error, line by line
window.nupurikaOutput = output;

function problem(text) {
    // Each failed save says its trouble again: it is shown once.
    if (!message.hidden && message.textContent.split('\n').indexOf(text) >= 0) return;
    message.textContent = (message.hidden ? '' : message.textContent + '\n') + text;
    message.hidden = false;
    window.nupurikaProblem = message.textContent;
}

var Module = {
    canvas: canvas,
    problem: problem,
    print: function (line) { output.push(line); console.log(line); },
    printErr: function (line) { output.push(line); console.warn(line); },
    // The picture's box in device pixels: what the stage leaves free.
    stageBox: function () {
        var ratio = window.devicePixelRatio || 1;
        return {w: Math.round(stage.clientWidth * ratio), h: Math.round(stage.clientHeight * ratio)};
    },
    setFullscreen: function (on) {
        if (on && !document.fullscreenElement && document.documentElement.requestFullscreen)
            document.documentElement.requestFullscreen().catch(function () {});
        else if (!on && document.fullscreenElement) document.exitFullscreen();
    },
    // Each picture shown: when, what drawing it into the canvas cost, and the
    // frame's whole work since its pacing sleep (the game's step, composing
    // the picture and presenting it), in milliseconds; the last 600 are kept.
    // The first picture is the first that is not all black, as the desktop's
    // benchmark takes it.
    onPicture: function (presentMs, black) {
        var now = performance.now();
        if (!window.nupurikaFirstPicture && !black) window.nupurikaFirstPicture = now;
        window.nupurikaFrames = (window.nupurikaFrames || 0) + 1;
        var log = window.nupurikaFrameLog || (window.nupurikaFrameLog = []);
        log.push([now, presentMs, Module.frameWoke ? now - Module.frameWoke : NaN]);
        if (log.length > 600) log.shift();
    },
    onSaved: function (error) { if (!error) window.nupurikaSaved = (window.nupurikaSaved || 0) + 1; },
    onAbort: function (what) { problem('ゲームが止まりました / the game stopped: ' + what); },
    programEnded: function (status) {
        if (window.nupurikaExit !== undefined) return;
        window.nupurikaExit = status;
        if (status != 0 && !(window.nupurikaTest && window.nupurikaTest.quiet))
            problem('ゲームが終了しました / the game ended (' + status + ')\n' +
                    output.filter(function (l) { return l.indexOf('nupurika:') == 0; }).join('\n'));
    },
    onExit: function (status) { Module.programEnded(status); },
    onRuntimeInitialized: function () {
        var test = window.nupurikaTest || {};
        for (var path in test.files || {}) FS.writeFile(path, test.files[path]);
        // The game's data is read-only, so the best score goes to the player's
        // folder, which the browser keeps.
        try { FS.chmod('/data', 365); FS.chdir('/data'); } catch (e) {
            problem('ゲームのデータがありません / the game data is missing'); return;
        }
        checkData(function () { Module.callMain(test.args || []); });
    },
};

// CRC-32 of bytes, as zlib computes it.
var crcTable = [];
for (var n = 0; n < 256; ++n) {
    var c = n;
    for (var k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320 ^ (c >>> 1) : c >>> 1;
    crcTable[n] = c >>> 0;
}
function crc32(bytes) {
    var c = 0xFFFFFFFF;
    for (var i = 0; i < bytes.length; ++i) c = crcTable[(c ^ bytes[i]) & 0xFF] ^ (c >>> 8);
    return (c ^ 0xFFFFFFFF) >>> 0;
}

// Starts the game once every data file is as the build wrote it.
function checkData(start) {
    fetch('nupurika.sums').then(function (response) {
        if (!response.ok) throw new Error('nupurika.sums: ' + response.status);
        return response.json();
    }).then(function (sums) {
        var broken = Object.keys(sums).filter(function (file) {
            try { return crc32(FS.readFile('/data/' + file)) !== sums[file]; } catch (e) { return true; }
        });
        if (broken.length) {
            problem('ゲームのデータが壊れています / the game data (nupurika.data) is damaged:\n' +
                    broken.slice(0, 5).join('\n') + (broken.length > 5 ? '\n...' : ''));
            return;
        }
        start();
    }).catch(function (error) {
        problem('ゲームのデータを確かめられません / cannot check the game data: ' + error.message);
    });
}

window.addEventListener('error', function (event) {
    var text = String(event.message || event.error || '');
    problem(/nupurika\.data|NetworkError/.test(text)
        ? 'ゲームのデータを読めません / cannot load the game data (nupurika.data): ' + text
        : 'エラー / error: ' + text);
});
window.addEventListener('unhandledrejection', function (event) {
    problem('エラー / error: ' + String(event.reason && (event.reason.message || event.reason)));
});

// A hidden tab pauses the game as a window that loses the focus does, and a
// shown one lets it go on, even where the browser sends no blur or focus.
document.addEventListener('visibilitychange', function () {
    window.dispatchEvent(new FocusEvent(document.visibilityState == 'hidden' ? 'blur' : 'focus'));
});

document.getElementById('fullscreen').addEventListener('click', function () {
    Module.setFullscreen(!document.fullscreenElement);
    canvas.focus();
});

// Touch screens get a D-pad and the jump, attack and start buttons. Each
// button is held by its own touch, so several can be held at once; they send
// the keys the keyboard would.
var touch = document.getElementById('touch');
if (window.matchMedia('(pointer: coarse)').matches || 'ontouchstart' in window) touch.hidden = false;
touch.querySelectorAll('button').forEach(function (button) {
    var held = 0;
    function send(type) {
        window.dispatchEvent(new KeyboardEvent(type, {code: button.dataset.key, key: button.dataset.key, bubbles: true}));
    }
    function press(event) {
        event.preventDefault();
        if (held++ == 0) { button.classList.add('down-now'); send('keydown'); }
    }
    function release(event) {
        event.preventDefault();
        if (held > 0 && --held == 0) { button.classList.remove('down-now'); send('keyup'); }
    }
    button.addEventListener('touchstart', press);
    button.addEventListener('touchend', release);
    button.addEventListener('touchcancel', release);
});
