// The player's folder in the browser: HOME (settings, best score and its
// replay) lives in IndexedDB. It is read before the program starts, written
// back after every file the program closes or renames there, and flushed
// when the page is hidden or closed. Trouble is said on the page through
// Module.problem, and the game goes on without keeping its files.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
    var home = '/home/web_user'; // emscripten's HOME
    var syncing = false, again = false;
    function say(what, error) {
        if (Module.problem) Module.problem(what + ' (' + (error && (error.message || error.name || error)) + ')');
    }
    function write() {
        if (syncing) { again = true; return; }
        syncing = true;
        FS.syncfs(false, function (error) {
            syncing = false;
            if (error) say('ベストスコアと設定を保存できません / cannot save to the browser storage', error);
            if (Module.onSaved) Module.onSaved(error);
            if (again) { again = false; write(); }
        });
    }
    Module.flushStorage = write;
    function inHome(path) { return typeof path == 'string' && path.indexOf(home + '/') == 0; }
    var close = FS.close;
    FS.close = function (stream) {
        var wrote = stream && (stream.flags & 3) != 0 && inHome(stream.path);
        var result = close.apply(this, arguments);
        if (wrote) write();
        return result;
    };
    var rename = FS.rename;
    FS.rename = function (from, to) {
        var result = rename.apply(this, arguments);
        if (inHome(to)) write();
        return result;
    };
    addEventListener('pagehide', write);
    document.addEventListener('visibilitychange', function () {
        if (document.visibilityState == 'hidden') write();
    });
    try {
        FS.mount(IDBFS, {}, home);
    } catch (error) {
        say('ブラウザの保存領域を使えません / browser storage unavailable', error);
        return;
    }
    addRunDependency('nupurika-storage');
    FS.syncfs(true, function (error) {
        if (error) say('ブラウザの保存領域を読めません / cannot read the browser storage', error);
        removeRunDependency('nupurika-storage');
    });
});
